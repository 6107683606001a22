#include "dialogs/ToSourceDialog.h"

#include "base/hv/orv/Exception.h"
#include "dialogs/DialogServices.h"
#include "resources/dialogs/Ids.h"

#include <orvcontrols.h>

namespace
{

constexpr int kDataStoreDialogHelp = 10112;

} // namespace

bool CDatabaseTree::CreateInPlaceOf(HWND placeholder)
{
    return CreateControlInPlaceOf(__uuidof(ORVDatabaseTree), placeholder);
}

DataStoreChoice CDatabaseTree::GetChoice() const
{
    DispatchResult storeType;
    DispatchResult name;
    GetDispatch().Call(DISPID_DATABASE_TREE_GET_CHOICE, storeType.value.put(), name.value.put());
    return {.name = name.ToText(), .storeType = storeType.ToText()};
}

ToSourceDialog::ToSourceDialog() : CNSFlexDialog(IDD_SOURCE)
{
    AddConstraint(IDC_SOURCE_TREE, g_flexHorzStretch, g_flexVertStretch);
    AddConstraint(IDOK, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDCANCEL, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDC_DIALOG_HELP, g_flexHorzMove, g_flexVertMove);
    ListenToTree();
}

void ToSourceDialog::ListenToTree()
{
    m_tree.OnEvent(DISPID_DATABASE_TREE_STORE_CHOSEN,
                   [this](const DispatchArguments& arguments) { OpenByName(arguments.ToText(0)); });

    m_tree.OnEvent(DISPID_DATABASE_TREE_CONFIRMED, [this](const DispatchArguments& arguments) {
        if (const String storeType = arguments.ToText(0); !storeType.empty())
            OpenNew(storeType);
        else
            OpenByName(arguments.ToText(1));
    });

    m_tree.OnEvent(DISPID_DATABASE_TREE_HELP_REQUESTED,
                   [this](const DispatchArguments& arguments) { m_help.Show(arguments.ToLong(0)); });
}

bool ToSourceDialog::OnInitDialog()
{
    CNSFlexDialog::OnInitDialog();
    if (m_tree.CreateInPlaceOf(GetDlgItem(IDC_SOURCE_TREE)))
        m_tree.SetFocus();
    else
        EndDialog(IDABORT);
    return false;
}

void ToSourceDialog::OnOK()
{
    const DataStoreChoice choice = m_tree.GetChoice();
    if (!choice.name.empty())
        OpenByName(choice.name);
    else if (!choice.storeType.empty())
        OpenNew(choice.storeType);
}

void ToSourceDialog::OpenByName(const String& name)
{
    m_choice = {.name = name};
    EndDialog(IDOK);
}

void ToSourceDialog::OpenNew(const String& storeType)
{
    String parameters;
    try
    {
        EditDataStoreParameterImpl(storeType, parameters);
    }
    catch (const hv::orv::Exception&)
    {
        // Usually the user's Cancel, who may now choose something else.
        return;
    }

    m_choice = {.storeType = storeType, .parameters = parameters};
    EndDialog(IDOK);
}

bool ToSourceDialog::OnCmdMsg(UINT id)
{
    if (id != IDC_DIALOG_HELP)
        return CNSFlexDialog::OnCmdMsg(id);

    OnHelp(nullptr);
    return true;
}

void ToSourceDialog::OnHelp(const HELPINFO*)
{
    m_help.Show(kDataStoreDialogHelp);
}
