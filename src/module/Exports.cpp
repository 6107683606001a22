// The flat functions of the dialogs and of drag and drop.

#include "base/Guard.h"
#include "base/hv/orv/Api.h"
#include "base/hv/orv/Exception.h"
#include "dialogs/Dialogs.h"
#include "module/environment/OleSession.h"
#include "module/transfer/DragDrop.h"

using namespace hv::orv;

namespace
{

/// The body of an export that takes an API object.
template <class Interface, class Operation>
auto CallOperation(Interface* handle, int* status, Operation operation) noexcept
{
    // The null test, the operation and its argument checks all run inside the guard. The exports
    // are noexcept, so an exception thrown outside it would end the process instead of reaching
    // the host as a status.
    return GuardStatus(status, [&] {
        if (!handle)
            ThrowException(L"handle must not be NULL", eStatusTransferFailed);

        // A host may release the object from its help callback, while a dialog is up.
        const ComPtr<Interface> keepAlive(handle);
        return operation(*handle);
    });
}

// Turns a host's string pointer into a reference for the call. `Text` is deduced as `String` or
// `const String`, so a string that the host passes as read-only stays read-only. The check is for
// null only; an empty string passes.
template <class Text>
Text& CheckStringArgument(Text* text)
{
    if (!text)
        ThrowException(L"string parameter must not be NULL", eStatusInvalidArgument);
    return *text;
}

/// The host deletes it.
String* CopyResultString(const String& result)
{
    return new String(result);
}

} // namespace

IDialogs* porvCreateDialogs(IUnknown* environment, int* status) noexcept
{
    return GuardStatus(status, [&] {
        // Tested before the OLE session is started, so a call without an environment starts
        // nothing.
        if (!environment)
            ThrowException(L"environment must not be NULL", eStatusTransferFailed);

        // These functions do not pass through `CPORVApp::GetClassObject`, which starts the session
        // for COM clients, so they have to start it themselves. `CPORVApp::CanUnloadNow` ends it.
        StartOleSession();
        PrepareForShortage();
        // `detach` gives the reference up without releasing it, so it passes to the host, which
        // has to release the object.
        return MakeObject<CDialogs>(environment).detach();
    });
}

void porvDialogsShowDataStoreBrowser(IDialogs* handle, String* name, String* storeType, String* parameters,
                                     int* status) noexcept
{
    CallOperation(handle, status, [&](IDialogs& dialogs) {
        // All three strings are the host's own objects and are passed on as modifiable references.
        // The host has to create them before the call, even if they are empty, because a null one
        // is refused before the browser is shown.
        dialogs.ShowDataStoreBrowser(CheckStringArgument(name), CheckStringArgument(storeType),
                                     CheckStringArgument(parameters));
    });
}

IInstanceList* porvDialogsShowTreeNodeBrowser(IDialogs* handle, IUnknown* store, const String* caption,
                                              const String* configurationFile, const String* settingsFile,
                                              HWND parentWindow, int* status) noexcept
{
    return CallOperation(handle, status, [&](IDialogs& dialogs) {
        // Only the three strings are tested here. `store` and `parentWindow` go on as they came,
        // null included.
        return dialogs.ShowTreeNodeBrowser(store, CheckStringArgument(caption), CheckStringArgument(configurationFile),
                                           CheckStringArgument(settingsFile), parentWindow);
    });
}

void porvDialogsClearTreeNodeBrowserCache(IDialogs* handle, IUnknown* store, int* status) noexcept
{
    // `store` is handed on untested; the handle is the only argument that is checked at this
    // level.
    CallOperation(handle, status, [&](IDialogs& dialogs) { dialogs.ClearTreeNodeBrowserCache(store); });
}

void porvDialogsVerifyAuthentication(IDialogs* handle, ICredentialTarget* target, const String* unusedText1,
                                     const String* unusedText2, const String* parameters, int* status) noexcept
{
    CallOperation(handle, status, [&](IDialogs& dialogs) {
        // The first two texts are checked like the others, so a host has to pass a string for each
        // of them. A null one ends the call before `VerifyAuthentication` is reached.
        dialogs.VerifyAuthentication(target, CheckStringArgument(unusedText1), CheckStringArgument(unusedText2),
                                     CheckStringArgument(parameters));
    });
}

void porvDialogsEditDataStoreParameter(IDialogs* handle, const String* name, const String* storeType,
                                       String* parameters, const String* title, int* status) noexcept
{
    CallOperation(handle, status, [&](IDialogs& dialogs) {
        // Of the four strings `parameters` alone is modifiable, so an edited value can come back
        // only through it. The others are bound as const references.
        dialogs.EditDataStoreParameter(CheckStringArgument(name), CheckStringArgument(storeType),
                                       CheckStringArgument(parameters), CheckStringArgument(title));
    });
}

void porvDialogsLoadDataStoreParameter(IDialogs* handle, const String* name, String* storeType, String* parameters,
                                       int* status) noexcept
{
    CallOperation(handle, status, [&](IDialogs& dialogs) {
        // Here `name` is the input, while `storeType` and `parameters` are modifiable and can take
        // the results. No new strings are handed out, so there is nothing for the host to delete.
        dialogs.LoadDataStoreParameter(CheckStringArgument(name), CheckStringArgument(storeType),
                                       CheckStringArgument(parameters));
    });
}

void porvDialogsSaveDataStoreParameter(IDialogs* handle, const String* name, const String* storeType,
                                       const String* parameters, int* status) noexcept
{
    CallOperation(handle, status, [&](IDialogs& dialogs) {
        // The counterpart of loading, with the same three strings but all of them const: nothing
        // comes back except the status.
        dialogs.SaveDataStoreParameter(CheckStringArgument(name), CheckStringArgument(storeType),
                                       CheckStringArgument(parameters));
    });
}

String* porvDialogsGetFilename(IDialogs* handle, const String* parameters, int* filterIndex, const String* dialogKey,
                               const String* title, const String* filter, const String* defaultExtension,
                               const String* startFromParameters, int dialogType, int* status) noexcept
{
    return CallOperation(handle, status, [&](IDialogs& dialogs) {
        // The result is copied to the heap only after `GetFilename` has returned, so a call that
        // throws leaves no string behind. `filterIndex` is passed on as a pointer, without a test,
        // and `dialogType` without a range check.
        return CopyResultString(dialogs.GetFilename(CheckStringArgument(parameters), filterIndex,
                                                    CheckStringArgument(dialogKey), CheckStringArgument(title),
                                                    CheckStringArgument(filter), CheckStringArgument(defaultExtension),
                                                    CheckStringArgument(startFromParameters), dialogType));
    });
}

IDragDrop* porvCreateDragDrop(int* status) noexcept
{
    return GuardStatus(status, [] {
        // The same preparation as in `porvCreateDialogs`, but there is no argument to test first.
        // Here too the host receives the only reference that `detach` gave up and has to release
        // it.
        StartOleSession();
        PrepareForShortage();
        return MakeObject<CDragDrop>().detach();
    });
}

IDataObject* porvDragDropGetDataObject(IDragDrop* handle, IUnknown* node, IDataObject* dataObject, int* status) noexcept
{
    // Neither `node` nor `dataObject` is tested here; both reach the drag and drop object as the
    // host passed them.
    return CallOperation(handle, status, [&](IDragDrop& dragDrop) { return dragDrop.GetDataObject(node, dataObject); });
}

IRuntimeContainer* porvDragDropCreateContainer(IDragDrop* handle, IDataObject* dataObject, IUnknown* environment,
                                               int* status) noexcept
{
    return CallOperation(handle, status,
                         [&](IDragDrop& dragDrop) { return dragDrop.CreateContainer(dataObject, environment); });
}

String* porvDragDropGetPersistentKey(IDragDrop* handle, IDataObject* dataObject, int* status) noexcept
{
    // The key comes back as a new string that belongs to the host, as with
    // `porvDialogsGetFilename`.
    return CallOperation(handle, status,
                         [&](IDragDrop& dragDrop) { return CopyResultString(dragDrop.GetPersistentKey(dataObject)); });
}

bool porvDragDropContainsORVFormat(IDragDrop* handle, IDataObject* dataObject, int* status) noexcept
{
    return CallOperation(handle, status, [&](IDragDrop& dragDrop) { return dragDrop.ContainsORVFormat(dataObject); });
}
