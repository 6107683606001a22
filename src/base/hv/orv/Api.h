#pragma once

// What porvctl.ocx offers a C++ host that embeds no control: its dialogs, and its formats for drags and the clipboard.
//
//     int status = 0;
//     porvInit();
//     hv::orv::IDialogs* dialogs = porvCreateDialogs(environment, &status);
//     IInstanceList* picked = porvDialogsShowTreeNodeBrowser(dialogs, store, &caption, &browseFile, &settingsFile,
//                                                            window, &status);
//     if (status == hv::orv::eStatusCanceled) ...
//
// A function does nothing, and answers zero or null, when `status` is null or already negative. A failure stores a
// negative `hv::orv::Status` there and a success leaves it alone, so a series of calls needs one check at its end.
// A null handle gives `eStatusTransferFailed`, a null text `eStatusInvalidArgument`.
//
// Objects come with one reference for the caller, and texts are the caller's to `delete`. Everything belongs to the
// host's user-interface thread. A host that loads the module itself finds the functions under these plain names.

#include "base/Win32.h"
#include "base/hv/orv/QueryConditions.h"
#include "base/hv/orv/Status.h"
#include "base/hv/qar/StringBase.h"

// The runtime's objects, of <runtime/Container.h>.
struct IInstanceList;
struct IRuntimeContainer;

namespace hv::orv
{

using HelpCallback = void(__cdecl*)(int helpId, void* userData);

enum FileDialogType : int
{
    eFileDialogOpen = 0,
    eFileDialogSave = 1,
};

/// Implemented by a host, to be given the password that the user has typed.
struct ICredentialTarget : IUnknown
{
    /// The user name is empty. The result is not looked at.
    virtual HRESULT STDMETHODCALLTYPE SetCredentials(const String& userName, const String& password) = 0;
};

/// The module's modal dialogs. Called directly, an operation throws its failure as `hv::orv::Exception`; the user's
/// Cancel is one, with `eStatusCanceled`.
struct IDialogs : IUnknown
{
    /// Without a store type, lets the user choose a data store, or a store type and parameters for a nameless one.
    /// With a store type, only lets the user edit the parameters.
    virtual void STDMETHODCALLTYPE ShowDataStoreBrowser(String& name, String& storeType, String& parameters) = 0;

    /// Who is told when the user asks the two browsers for help. Answers this object, without a new reference.
    virtual IDialogs* STDMETHODCALLTYPE SetHelpCallback(HelpCallback callback, void* userData) noexcept = 0;

    /// Lets the user pick instances of a store. The dialog's place and view are kept in the INI file `settingsFile`,
    /// or without one in the user's profile. With one, the browser also stays in memory for the next call, and keeps
    /// the store open.
    virtual IInstanceList* STDMETHODCALLTYPE ShowTreeNodeBrowser(IUnknown* store, const String& caption,
                                                                 const String& configurationFile,
                                                                 const String& settingsFile, HWND parentWindow) = 0;

    /// Destroys the browsers that have stayed in memory for a store.
    virtual void STDMETHODCALLTYPE ClearTreeNodeBrowserCache(IUnknown* store) = 0;

    /// Asks for the password when the parameters call for one that they do not hold. The two texts are not read.
    virtual void STDMETHODCALLTYPE VerifyAuthentication(ICredentialTarget* target, const String& unusedText1,
                                                        const String& unusedText2, const String& parameters) = 0;

    /// Lets the user edit parameters in the store type's own control, or else in the file dialog. The name is not read.
    virtual void STDMETHODCALLTYPE EditDataStoreParameter(const String& name, const String& storeType,
                                                          String& parameters, const String& title) = 0;

    virtual void STDMETHODCALLTYPE LoadDataStoreParameter(const String& name, String& storeType,
                                                          String& parameters) = 0;

    /// Creates the data store if need be. A password is stored only when the parameters say so.
    virtual void STDMETHODCALLTYPE SaveDataStoreParameter(const String& name, const String& storeType,
                                                          const String& parameters) = 0;

    /// Runs the file dialog and answers the file as parameters. It starts at the file that `parameters` names, unless
    /// `startFromParameters` is empty. The folder, and a `filterIndex` of 0, are otherwise those that were last used
    /// with `dialogKey`. `dialogType` is a `FileDialogType`.
    virtual String STDMETHODCALLTYPE GetFilename(const String& parameters, int* filterIndex, const String& dialogKey,
                                                 const String& title, const String& filter,
                                                 const String& defaultExtension, const String& startFromParameters,
                                                 int dialogType) = 0;

    /// Registers a registration-information file, given by its absolute path, if the user agrees.
    virtual bool STDMETHODCALLTYPE RegisterOvxFile(const String& file) = 0;
};

/// Puts instances and query conditions on data objects, and reads them back. Called directly, an operation throws its
/// failure as `hv::orv::Exception`; a format that the data object lacks is one, with `eStatusFormatMissing`.
struct IDragDrop : IUnknown
{
    /// Writes the persistent key of an instance, a list or a container. Answers `dataObject`, without a new reference,
    /// or a new data object for null.
    virtual IDataObject* STDMETHODCALLTYPE GetDataObject(IUnknown* node, IDataObject* dataObject) = 0;
    /// The instances that the persistent key on the data object names.
    virtual IRuntimeContainer* STDMETHODCALLTYPE CreateContainer(IDataObject* dataObject, IUnknown* environment) = 0;
    virtual String STDMETHODCALLTYPE GetPersistentKey(IDataObject* dataObject) = 0;
    virtual bool STDMETHODCALLTYPE ContainsORVFormat(IDataObject* dataObject) = 0;

    virtual IRuntimeContainer* STDMETHODCALLTYPE CreateContainerFromKeyList(IDataObject* dataObject) = 0;
    virtual bool STDMETHODCALLTYPE ContainsKeyListFormat(IDataObject* dataObject) = 0;

    /// Answers `dataObject`, with a new reference, or a new data object for null.
    virtual IDataObject* STDMETHODCALLTYPE PutQueryConditions(IQueryConditionList* conditions,
                                                              IDataObject* dataObject) = 0;
    virtual IQueryConditionList* STDMETHODCALLTYPE GetQueryConditions(IDataObject* dataObject) = 0;
    virtual bool STDMETHODCALLTYPE ContainsQueryConditions(IDataObject* dataObject) = 0;
};

} // namespace hv::orv

__CRT_UUID_DECL(hv::orv::IDialogs, 0x6b1d94e2, 0x38af, 0x4c57, 0x9d, 0x06, 0xa4, 0x7e, 0x21, 0xc8, 0x5b, 0xf3)
__CRT_UUID_DECL(hv::orv::IDragDrop, 0xc2f0573a, 0x91d4, 0x4e8b, 0xb3, 0x6c, 0x0e, 0x58, 0xd7, 0x42, 0xa9, 0x1d)

extern "C"
{
    /// The counted start-up, also exported as `Init`. The first call loads the runtime and answers what its `Init`
    /// does, or 0 when it cannot be loaded; later ones answer the number of calls still outstanding. Every call counts.
    int porvInit() noexcept;
    /// Also exported as `Cleanup`. The call that matches the first `porvInit` releases the runtime; a surplus one does
    /// nothing.
    void porvCleanup() noexcept;

    /// `environment` is one of the runtime's.
    hv::orv::IDialogs* porvCreateDialogs(IUnknown* environment, int* status) noexcept;
    hv::orv::IDragDrop* porvCreateDragDrop(int* status) noexcept;

    // Each of the others calls the operation of the same name.

    void porvDialogsShowDataStoreBrowser(hv::orv::IDialogs* handle, String* name, String* storeType, String* parameters,
                                         int* status) noexcept;
    IInstanceList* porvDialogsShowTreeNodeBrowser(hv::orv::IDialogs* handle, IUnknown* store, const String* caption,
                                                  const String* configurationFile, const String* settingsFile,
                                                  HWND parentWindow, int* status) noexcept;
    void porvDialogsClearTreeNodeBrowserCache(hv::orv::IDialogs* handle, IUnknown* store, int* status) noexcept;
    void porvDialogsVerifyAuthentication(hv::orv::IDialogs* handle, hv::orv::ICredentialTarget* target,
                                         const String* unusedText1, const String* unusedText2, const String* parameters,
                                         int* status) noexcept;
    void porvDialogsEditDataStoreParameter(hv::orv::IDialogs* handle, const String* name, const String* storeType,
                                           String* parameters, const String* title, int* status) noexcept;
    void porvDialogsLoadDataStoreParameter(hv::orv::IDialogs* handle, const String* name, String* storeType,
                                           String* parameters, int* status) noexcept;
    void porvDialogsSaveDataStoreParameter(hv::orv::IDialogs* handle, const String* name, const String* storeType,
                                           const String* parameters, int* status) noexcept;
    String* porvDialogsGetFilename(hv::orv::IDialogs* handle, const String* parameters, int* filterIndex,
                                   const String* dialogKey, const String* title, const String* filter,
                                   const String* defaultExtension, const String* startFromParameters, int dialogType,
                                   int* status) noexcept;

    IDataObject* porvDragDropGetDataObject(hv::orv::IDragDrop* handle, IUnknown* node, IDataObject* dataObject,
                                           int* status) noexcept;
    IRuntimeContainer* porvDragDropCreateContainer(hv::orv::IDragDrop* handle, IDataObject* dataObject,
                                                   IUnknown* environment, int* status) noexcept;
    String* porvDragDropGetPersistentKey(hv::orv::IDragDrop* handle, IDataObject* dataObject, int* status) noexcept;
    bool porvDragDropContainsORVFormat(hv::orv::IDragDrop* handle, IDataObject* dataObject, int* status) noexcept;
}
