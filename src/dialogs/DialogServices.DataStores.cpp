/*
 * Lets the user choose a data store or edit the parameters of one, and loads and saves the named
 * entries of the plugin configuration. An empty store type leads to the choice dialog; a given one
 * leads to the plugin for that type, which edits either in a file dialog or in its own control.
 * Parameters travel as text, either a plain file name or tags, and file choices come back as tags.
 * Failures and most cancels are thrown as exceptions with a status, so a caller's text is replaced
 * only once an edit has returned.
 */
#include "dialogs/DialogServices.h"

#include "base/hv/orv/Exception.h"
#include "base/hv/orv/StoreNames.h"
#include "dialogs/ToGetPassword.h"
#include "dialogs/ToSourceDialog.h"
#include "dialogs/ToSourceOpenDialog.h"
#include "framework/xml/ParameterTags.h"
#include "framework/xml/TagScanner.h"
#include "framework/xml/ToXMLStream.h"
#include "resources/dialogs/Ids.h"

#include <runtime/Environment.h>
#include <storage/PluginConfig.h>
#include <winkit/Resources.h>

using namespace hv::orv;

namespace
{

constexpr wchar_t kAtfType[] = L"ATF";
constexpr wchar_t kModelType[] = L"MODEL";
constexpr wchar_t kModelExtension[] = L"exp";
constexpr wchar_t kFileNameTag[] = L"filename";
constexpr wchar_t kLoadModeTag[] = L"loadmode";

void ChooseDataStore(String& name, String& storeType, String& parameters, HelpTarget help)
{
    ToSourceDialog dialog;
    dialog.SetHelpTarget(help);
    const INT_PTR result = dialog.DoModal();
    // A cancel gets its own status, so that callers can tell it from a dialog that failed.
    if (result == IDCANCEL)
        ThrowException(L"Data Store Browser Canceled", eStatusCanceled);
    if (result != IDOK)
        ThrowException(L"Data Store Browser returned unknown error", eStatusDialogFailed);

    name = dialog.GetChoice().name;
    storeType = dialog.GetChoice().storeType;
    parameters = dialog.GetChoice().parameters;
    lyt::LookupStoreDefinitionByName(name, storeType, parameters);
}

String FileNameOf(const String& parameters)
{
    // Demanded by the reader, but of no interest here.
    bool readOnly = false;
    return String(TrimTagText(ReadFileNameElement(parameters, readOnly), L" \t"));
}

/// Lets the user choose another file and keeps the other tags. A model in any file but a model file is opened as ATF.
void EditFileParameter(String& storeType, String& parameters)
{
    const String givenFile = FileNameOf(parameters);
    // The editor gets the bare file name if there is one, otherwise the parameters as they are.
    String edited = givenFile.empty() ? parameters : givenFile;
    // Runs with the store type as given, since the type may change further down and decides which
    // plugin is found. If it throws, neither of the caller's texts has been touched.
    EditDataStoreParameterImpl(storeType, edited);

    const String file(ToXMLStream(edited).GetValue(kFileNameTag));
    // Built from the original parameters, not from the edited text: of the edit, only the file
    // name is taken over.
    ToXMLStream tags(parameters);
    tags.SetValue(kFileNameTag, file);

    // The last dot counts, so "a.exp.bak" is no model file, and neither is a name without a dot.
    const auto dot = file.rfind(L'.');
    const bool isModelFile = dot != String::npos && file.Mid(dot + 1) == kModelExtension;
    if (storeType == kModelType && !isModelFile)
    {
        // A MODEL store with the file "plant.dat" becomes type ATF with the load mode MODEL; with
        // "plant.exp" it stays as it is.
        storeType = kAtfType;
        tags.AddTag(kLoadModeTag, kModelType);
    }
    parameters = String(tags.ToString());
}

String EditInFileDialog(PlgCfg::iSource& plugin, const String& storeType, const String& parameters, const String& title)
{
    // Local to this call: the filter that the user picks is not handed back from here.
    int filterIndex = kRememberedFilter;
    return GetFilenameImpl(parameters, filterIndex,
                           {
                               .dialogType = eFileDialogOpen,
                               .profileKey = storeType,
                               .title = title,
                               .filter = plugin.GetFilter(),
                               .defaultExtension = plugin.GetDefaultExtension(),
                               .startAtGivenFile = !parameters.empty(),
                           });
}

String EditInPluginControl(PlgCfg::iSource& plugin, const String& parameters, const String& title)
{
    const GUID classId = plugin.GetControlClassId();
    // Checked before the dialog is made, as there would be no control to put into it.
    if (classId == GUID{})
        ToSourceOpenDialog::ThrowInvalidControl();

    ToSourceOpenDialog dialog(title, classId, plugin.GetHelpTopic(), plugin.GetHelpFile());
    dialog.SetInitialData(parameters);
    if (dialog.DoModal() != IDOK)
        ThrowException(L"plugin ocx canceled by user", eStatusCanceled);
    // An empty answer after OK is a failure, not a cancel, so that it cannot replace the caller's
    // parameters.
    if (dialog.GetData().empty())
        ThrowException(L"ocx nees to return some string", eStatusPluginControlFailed);
    return dialog.GetData();
}

} // namespace

// The store type decides on the way and may itself be changed: filled in by the choice dialog, or
// turned from MODEL into ATF when the chosen file is no model file.
void ShowDataStoreBrowserImpl(IUnknown* environment, String& name, String& storeType, String& parameters,
                              HelpTarget help)
{
    if (storeType.empty())
    {
        // Keeps the runtime loaded for as long as the dialog's tree shows its configuration.
        const auto runtime = Query<IRuntimeEnvironment>(environment);
        ChooseDataStore(name, storeType, parameters, help);
    }
    else if (storeType == kAtfType || storeType == kModelType)
        EditFileParameter(storeType, parameters);
    else
        EditDataStoreParameterImpl(storeType, parameters);
}

void VerifyAuthenticationImpl(ICredentialTarget* target, const String& parameters)
{
    // Without a target or a need for a password the user is not asked at all.
    if (!target || !IsPasswordRequired(parameters))
        return;

    ToGetPassword dialog;
    if (dialog.DoModal() != IDOK)
        ThrowException(L"Dialog canceled", eStatusCanceled);
    // Only the password is asked for; the first argument stays empty.
    target->SetCredentials({}, dialog.GetPassword());
}

void EditDataStoreParameterImpl(const String& storeType, String& parameters, const String& title)
{
    const std::unique_ptr<PlgCfg::iSource> plugin = lyt::PluginConfig().FindByStoreType(storeType);
    if (!plugin)
        ThrowException(L"No plugin configuration found for store type", eStatusUnknownStoreType);

    const String shownTitle = title.empty() ? LoadText(IDS_OPEN_DATA_STORE) : title;
    // A plugin that names no control is edited in the file dialog. The assignment happens after
    // the edit has returned, so an exception leaves `parameters` unchanged.
    parameters = plugin->GetControlName().empty() ? EditInFileDialog(*plugin, storeType, parameters, shownTitle)
                                                  : EditInPluginControl(*plugin, parameters, shownTitle);
}

void LoadDataStoreParameterImpl(const String& name, String& storeType, String& parameters)
{
    const std::unique_ptr<PlgCfg::iSource> entry = lyt::PluginConfig().FindByName(name);
    // Thrown before either output is written.
    if (!entry)
        ThrowException(name + L" is unknown", eStatusUnknownStoreType);

    storeType = entry->GetStoreType();
    parameters = entry->GetValue();
}

void SaveDataStoreParameterImpl(const String& name, const String& storeType, const String& parameters)
{
    // Refused before anything changes: an entry of another store type would otherwise be gone.
    RequireDataStoreName(name);
    // Stripped once up front, so that the update in place and the final save both store the same
    // text.
    const String value(StripUnsavedPassword(parameters));
    PlgCfg::iSourceManager& manager = lyt::PluginConfig();
    if (const std::unique_ptr<PlgCfg::iSource> entry = manager.FindByName(name))
    {
        // An entry of the same type takes the new value in place. One of another type is removed,
        // so the save below does not meet the old entry under that name.
        if (entry->GetStoreType() == storeType)
            entry->SetValue(value);
        else
            manager.Remove(name);
    }
    manager.Save(name, storeType, value);
}

String GetFilenameImpl(const String& parameters, int& filterIndex, const PluginFileRequest& request)
{
    bool readOnly = false;
    // Tells the two forms apart: if an element is found, the text is tags and the file name is
    // read from them; otherwise the whole text is the file name.
    const bool isTagText = CTagScanner(parameters).NextElement();
    const String givenFile = isTagText ? String(ReadFileNameElement(parameters, readOnly)) : parameters;

    // `readOnly` goes in as the tags had it, or false for a plain name, and what it holds after
    // the dialog is written into the result.
    const String chosenFile = RunPluginFileDialog(givenFile, filterIndex, request, &readOnly);
    std::wstring result;
    // Without a chosen file the result stays empty, instead of becoming an element without a name.
    if (!chosenFile.empty())
        WriteFileNameElement(result, chosenFile, readOnly);
    return String(result);
}
