/*
 * Asks for a name and an Importlet and checks both before OK is accepted. The constructor proposes
 * a free name, and an embedded Importlet manager offers the store types. `DoDataExchange` copies
 * the input into the members that `Validate` judges, so it has to save before the check runs. The
 * caller reads the same members afterwards.
 */
#include "stores/datastores/NewDataStoreDlg.h"

#include "framework/gui/FontDisp.h"
#include "resources/stores/Ids.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/config/Names.h"
#include "stores/list/StoreBrowserImpl.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

namespace
{

constexpr int kHighestNameNumber = 9999;

} // namespace

// `m_name` must stay declared after `m_configuration`: members are initialised in the order of
// declaration, and `MakeDefaultName` reads the configuration.
CNewDataStoreDlg::CNewDataStoreDlg(ComPtr<IConfiguration> configuration, const LOGFONTW& font,
                                   ComPtr<IDataStoreBrowserImpl> browser, HWND parent)
    : ToBaseDlg(IDD_NEW_DATA_STORE, parent),
      m_configuration(std::move(configuration)),
      m_font(font),
      m_browser(std::move(browser)),
      m_name(MakeDefaultName())
{
    AddConstraint(IDOK, g_flexHorzMove, g_flexVertFixed);
    AddConstraint(IDCANCEL, g_flexHorzMove, g_flexVertFixed);
}

CNewDataStoreDlg::Names CNewDataStoreDlg::ReadTakenNames() const
{
    m_configuration->Refresh();
    Names names;
    // The path sets no condition on the store type, so the names of indexes count as taken in
    // either browser mode.
    for (const ComPtr<IConfigurationNode>& definition : ListNodes(*m_configuration, L"/#store_definition"))
        names.insert(definition->GetText(L"name"));
    return names;
}

String CNewDataStoreDlg::MakeDefaultName() const
{
    const Names taken = ReadTakenNames();
    const String base = LoadText(IDS_DATA_STORE_DEFAULT_NAME);
    // Number 0 stands for the bare default name. If that name and the one ending in 1 are taken,
    // the result ends in 2. Once 9999 is passed the name stays empty, and the user has to enter
    // one.
    for (int number = 0; number <= kHighestNameNumber; ++number)
    {
        const String candidate = number == 0 ? base : base + FormatString(L"%d", number);
        if (!taken.contains(candidate))
            return candidate;
    }
    return {};
}

bool CNewDataStoreDlg::GetDialogFont(LOGFONTW& font)
{
    font = m_font;
    return true;
}

bool CNewDataStoreDlg::OnInitDialog()
{
    ToBaseDlg::OnInitDialog();
    // Checked before the list is made, because `ApplyDisplayMode` reads this box.
    CheckDlgButton(Handle(), IDC_NEW_STORE_SERVERS_ONLY, BST_CHECKED);
    CreateImportletList();
    // The system then gives the name, as the first field, the focus and selects its text.
    return true;
}

/// If the control cannot be made, no Importlet is ever chosen, and OK says so.
void CNewDataStoreDlg::CreateImportletList()
{
    // The list is only there to choose from.
    m_importlets.OnEvent(kEventShowingContextMenu, [](const DispatchArguments& arguments) {
        // Emptying the menu leaves the control nothing to show; an argument that is no
        // `IMenuPoints` is ignored.
        if (const auto menu = Query<IMenuPoints>(arguments.ToObject(1)))
            menu->RemoveAll();
    });
    m_importlets.CreateControlInPlaceOf(__uuidof(ORVImportletManager), GetDlgItem(IDC_NEW_STORE_IMPORTLETS));
    m_importlets.GetDispatch().Put(DISPID_FONT, LogFontToFontDisp(m_font, Handle()));
    ApplyDisplayMode();
}

void CNewDataStoreDlg::ApplyDisplayMode()
{
    const bool serversOnly = IsItemChecked(IDC_NEW_STORE_SERVERS_ONLY);
    // Called once at the start and again at each click on the box, so the list follows it.
    m_importlets.GetDispatch().Put(L"DisplayMode", serversOnly ? eDisplayServer : eDisplayAll);
}

bool CNewDataStoreDlg::OnCmdMsg(UINT id)
{
    if (id == IDC_NEW_STORE_SERVERS_ONLY)
        ApplyDisplayMode();
    else if (id == IDC_NEW_STORE_HELP)
        m_browser->OnHelpClicked(L"VEXA_STORAGE_NEW_DIALOG");
    else
        return ToBaseDlg::OnCmdMsg(id);
    return true;
}

void CNewDataStoreDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(IDC_NEW_STORE_NAME, m_name);
    if (exchange.IsSaving())
    {
        // The Importlet is read only when saving; the focused element of the list is the choice.
        const DispatchDriver importlet(m_importlets.GetDispatch().Get(L"FocusedElement").ToObject());
        m_storeType = importlet.Get(L"Name").ToText();
    }
}

bool CNewDataStoreDlg::Validate(int)
{
    const String complaint = FindComplaint();
    if (!complaint.empty())
        ShowMessageBox(Handle(), complaint, LoadText(IDS_INCORRECT_PARAMETER), MB_ICONERROR);
    // False refuses the input, after the user has seen the message.
    return complaint.empty();
}

String CNewDataStoreDlg::FindComplaint() const
{
    // The names are read afresh, as another program may have added a store while the dialog was
    // open. Only the first complaint is shown: an empty name without an Importlet is reported as a
    // missing name.
    if (ReadTakenNames().contains(m_name))
        return FormatText(IDS_STORE_NAME_TAKEN, m_name);
    if (m_name.empty())
        return LoadText(IDS_DATA_STORE_NAME_MISSING);
    if (!IsValidDataStoreName(m_name))
        return FormatText(IDS_INVALID_NAME, m_name);
    if (m_storeType.empty())
        return LoadText(IDS_IMPORTLET_NAME_MISSING);
    return {};
}
