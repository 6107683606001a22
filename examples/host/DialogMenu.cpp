/*
 * Runs one of the module's dialogs for a menu command and turns the outcome into a line of text.
 * `RunDialog` creates the dialogs object and hands it to `Run` with a status that all the calls
 * share. The function for each dialog returns its text without looking at that status; `RunDialog`
 * then decides whether the text stands or gives way to a cancellation or a failure.
 */
#include "DialogMenu.h"

#include "Ids.h"
#include "base/com/RefCounted.h"
#include "base/hv/orv/Api.h"

#include <runtime/Container.h>

#include <memory>

using hv::orv::IDialogs;

namespace
{

class Credentials final : public RefCounted<hv::orv::ICredentialTarget>
{
    HRESULT STDMETHODCALLTYPE SetCredentials(const String&, const String&) override
    {
        // A real host would log on here.
        return S_OK;
    }
};

String LoadHostText(UINT id)
{
    const wchar_t* text = nullptr;
    // Without a buffer it answers where the text lies in the resources, which hold no terminating zero.
    const int length = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    // The length is all that marks the end of the text. It is 0 for an unknown id, which gives an
    // empty string.
    return length > 0 ? String(text, static_cast<size_t>(length)) : String();
}

String PickInstances(IDialogs* dialogs, const Session& session, HWND owner, int* status)
{
    const String caption = L"Pick instances";
    const String noSettingsFile;
    const auto picked = Adopt(porvDialogsShowTreeNodeBrowser(dialogs, session.store.get(), &caption,
                                                             &session.browseFile, &noSettingsFile, owner, status));
    // No result counts as 0 instances. If the status tells of a cancellation or failure,
    // `RunDialog` drops the text made here.
    const long count = picked ? picked->Count() : 0;
    // Exactly one instance has a text of its own; 0 or 5 go into the other, whose placeholder must
    // take a `long`.
    return count == 1 ? LoadHostText(IDS_ONE_INSTANCE_PICKED)
                      : FormatString(LoadHostText(IDS_INSTANCES_PICKED).c_str(), count);
}

String PickDataStore(IDialogs* dialogs, int* status)
{
    String name, storeType, parameters;
    porvDialogsShowDataStoreBrowser(dialogs, &name, &storeType, &parameters, status);
    return L"Data store \"" + name + L"\" of the type " + storeType;
}

String EditParameters(IDialogs* dialogs, int* status)
{
    const String name, storeType = L"SQL", title;
    String parameters;
    porvDialogsEditDataStoreParameter(dialogs, &name, &storeType, &parameters, &title, status);
    // Parameters may hold a password, so they are not shown.
    return L"Parameters entered";
}

String AskPassword(IDialogs* dialogs, int* status)
{
    const String unused, parameters = L"<pwd s=\"0\"></pwd>";
    // The temporary `Credentials` lives until the end of the whole statement, and so throughout
    // the call.
    porvDialogsVerifyAuthentication(dialogs, MakeObject<Credentials>().get(), &unused, &unused, &parameters, status);
    return L"Password entered";
}

String PickFile(IDialogs* dialogs, int* status)
{
    // The filter is a pair of description and pattern, parted by a bar and closed by two.
    const String none, key = L"ExampleHost", title = L"Pick a file", filter = L"Stores (*.store)|*.store||";
    int filterIndex = 0;
    // The returned string belongs to the caller, and the pointer deletes it. It may be null, which
    // becomes an empty name below.
    const std::unique_ptr<String> file(porvDialogsGetFilename(dialogs, &none, &filterIndex, &key, &title, &filter,
                                                              &none, &none, hv::orv::eFileDialogOpen, status));
    return file ? *file : none;
}

String Run(UINT command, IDialogs* dialogs, const Session& session, HWND owner, int* status)
{
    switch (command)
    {
    case ID_PICK_INSTANCES:
        return PickInstances(dialogs, session, owner, status);
    case ID_PICK_DATA_STORE:
        return PickDataStore(dialogs, status);
    case ID_EDIT_PARAMETERS:
        return EditParameters(dialogs, status);
    case ID_ASK_PASSWORD:
        return AskPassword(dialogs, status);
    // Any command not named above opens the file dialog, so the caller must first take out those
    // that are not meant for a dialog.
    default:
        return PickFile(dialogs, status);
    }
}

} // namespace

String RunDialog(UINT command, const Session& session, HWND owner)
{
    // After a failure the later calls do nothing, so one look at the status serves them all.
    int status = 0;
    const auto dialogs = Adopt(porvCreateDialogs(session.environment.get(), &status));
    const String outcome = Run(command, dialogs.get(), session, owner, &status);
    // Cancellation is looked for before the sign of the status, so that it is not reported as a
    // failure.
    if (status == hv::orv::eStatusCanceled)
        return L"Canceled";
    // Zero and positive values let the text stand; -5 gives "Failed with the status -5".
    return status < 0 ? FormatString(L"Failed with the status %d", status) : outcome;
}
