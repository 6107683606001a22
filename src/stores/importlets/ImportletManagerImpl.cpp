/*
 * Runs the list of Importlets: which ones are shown, how they are created, edited and removed, and
 * what the context menu offers. The display mode is turned into a visible flag on each element,
 * and `GetRows` lists just the flagged ones. After the collection is reloaded the mode must
 * therefore be applied again, as `Refresh` and `New` do. Most menu commands run the public methods
 * by name, as an outside caller would.
 */
#include "stores/importlets/ImportletManagerImpl.h"

#include "base/hv/qar/SortKey.h"
#include "stores/config/Names.h"
#include "stores/config/SearchProduct.h"
#include "stores/easyplugin/EasyPluginConfig.h"
#include "stores/easyplugin/EditExtensionsDlg.h"
#include "stores/list/MemberResults.h"

using namespace hv::orv::com;

namespace
{

constexpr DISPID kEventEditScript = 14;
constexpr DISPID kEventKeyPressed = 15;

/// Its databases may be on a server or in a file.
constexpr wchar_t kSqlImportlet[] = L"SQL";

// An Importlet counts as reading files when it has extensions. One with "*.dat; *.txt" is shown in
// file mode and not in server mode, whereas the SQL Importlet is shown in both. An unknown mode
// returns the present flag and so changes nothing.
bool IsShown(const CILMElementImpl& importlet, long mode)
{
    const bool readsFiles = !importlet.GetExtensions().empty();
    switch (mode)
    {
    case eDisplayAll:
        return true;
    case eDisplayServer:
        return !readsFiles || importlet.GetName() == kSqlImportlet;
    case eDisplayFile:
        return readsFiles || importlet.GetName() == kSqlImportlet;
    case eDisplayKDXisch:
        return importlet.IsKdxModel();
    default:
        return importlet.IsVisible();
    }
}

// The key ignores case, so names that differ only in case sort together.
std::string ByName(const CILMElementImpl& importlet)
{
    return hv::qar::NoCaseSortKey(importlet.GetName());
}

ElementRow RowOf(const CILMElementImpl& importlet)
{
    return {importlet.GetName(), &importlet.GetNode(), {importlet.GetType(), importlet.GetExtensions()}};
}

} // namespace

CImportletManagerImpl::CImportletManagerImpl(COleControl& control) : tStoreBrowserImpl(control, kEventKeyPressed) {}

std::vector<ElementRow> CImportletManagerImpl::GetRows()
{
    std::vector<ElementRow> rows;
    for (const ComPtr<CILMElementImpl>& importlet : GetCollection().GetSorted(&ByName))
    {
        if (importlet->IsVisible())
            rows.push_back(RowOf(*importlet));
    }
    // The list sorts by itself, but Wine's seeks each row's place from the top: last to first, it finds it at once.
    std::ranges::reverse(rows);
    return rows;
}

void CImportletManagerImpl::Refresh()
{
    GetCollection().Reload();
    SetDisplayMode(m_displayMode, /*refresh*/ true);
}

void CImportletManagerImpl::SetLockUpdate(bool lock)
{
    // The flags are brought in line with the mode before the base class lifts the lock. The list
    // is not refilled at this point.
    if (!lock)
        SetDisplayMode(m_displayMode, /*refresh*/ false);
    tStoreBrowserImpl::SetLockUpdate(lock);
}

void CImportletManagerImpl::SetDisplayMode(long mode, bool refresh)
{
    m_displayMode = mode;
    // The elements are told not to refresh, so the list is filled once at the end and not once per
    // Importlet.
    for (const ComPtr<CILMElementImpl>& importlet : GetCollection().GetAll())
        importlet->SetVisible(IsShown(*importlet, mode), /*refresh*/ false);
    if (refresh)
        Refill();
}

// The name column pays for the change, so the total stays the same: with a name of 200 and a type
// of 80, a type width of 100 leaves 180 for the name. A type width of 300 would leave -20, which
// becomes 0. Fails for the name column itself, for a negative width and before the list has a
// window.
bool CImportletManagerImpl::SetColumnWidth(int column, int width)
{
    using List = CPluginListCtrl;
    List& list = GetList();
    if (!list.Handle() || (column != List::kTypeColumn && column != List::kExtensionsColumn) || width < 0)
        return false;

    // Negative widths have a meaning of their own.
    const int nameWidth = std::max(list.GetColumnWidth(List::kNameColumn) + list.GetColumnWidth(column) - width, 0);
    list.SetColumnWidth(column, width);
    list.SetColumnWidth(List::kNameColumn, nameWidth);
    return true;
}

void CImportletManagerImpl::SetNoColumnHeader(bool noHeader)
{
    GetList().ModifyStyle(LVS_NOCOLUMNHEADER, noHeader ? LVS_NOCOLUMNHEADER : 0);
    GetList().Invalidate();
}

void CImportletManagerImpl::OnEditScript(const String& path, const String& pluginType)
{
    GetControl().Fire(kEventEditScript, path, pluginType);
}

// Returns null when the user cancels. Otherwise the dialog's Importlet is looked up by name in the
// reloaded collection, and `eErrNoData` is thrown if it is not there.
ComPtr<IPorvILMElement> CImportletManagerImpl::New()
{
    CEasyPluginConfig dialog({}, GetDialogs().GetFont(), this, nullptr);
    if (dialog.DoModal() != IDOK)
        return nullptr;

    GetCollection().Reload();
    // No refill is needed, since at most one row is added below.
    SetDisplayMode(m_displayMode, /*refresh*/ false);
    const ComPtr<CILMElementImpl> importlet = GetCollection().Find(dialog.GetName());
    if (!importlet)
        throw eErrNoData;

    // Overrides the mode for the new Importlet, so that the user sees what was just made: in the
    // KDX mode it appears even if it has another model. This holds until the mode is next applied.
    importlet->SetVisible(m_displayMode != eDisplayServer, /*refresh*/ false);
    // While updates are locked the list is left alone, and the Importlet is returned without being
    // selected.
    if (importlet->IsVisible() && !GetLockUpdate())
    {
        GetList().AddRow(RowOf(*importlet));
        SelectElement(importlet->GetName());
    }
    return Wrap(importlet);
}

bool CImportletManagerImpl::RemoveIfConfirmed(CILMElementImpl& importlet)
{
    // The warning must also cover the data stores that other programs have made.
    IConfigurationNode& storeType = importlet.GetNode();
    storeType.GetConfiguration()->Refresh();
    const bool hasStores = storeType.GetList(L"storedefinitions")->Count() > 0;
    const UINT question = hasStores ? IDS_IMPORTLET_CONFIRM_REMOVAL_WITH_STORES : IDS_IMPORTLET_CONFIRM_REMOVAL;
    if (!GetDialogs().Confirm(FormatText(question, importlet.GetName()), IDS_IMPORTLET_WARNING))
        return false;

    // Other programs are notified only after the removal, so that they find the configuration
    // already changed.
    RemoveStoreType(storeType);
    NotifySearchProductOfConfigurationChange();
    return true;
}

bool CImportletManagerImpl::EditProperties(IPorvILMElement* element)
{
    if (!element)
        throw eErrNotFound;
    if (ReadText(*element, &IPorvILMElement::get_Extensions).empty())
        throw eErrNoData;

    // Read before the dialog, because the name is still needed after `Refresh` has reloaded the
    // collection and refilled the list.
    const String name = ReadText(*element, &IPorvILMElement::get_Name);
    const bool confirmed = RunPropertiesDialog(name, ReadText(*element, &IPorvILMElement::get_Type));
    if (confirmed)
        Refresh();
    // Done after a cancelled dialog too, so the edited Importlet ends up selected either way.
    SelectElement(name);
    return confirmed;
}

bool CImportletManagerImpl::RunPropertiesDialog(const String& name, const String& type)
{
    const BrowserDialogs dialogs = GetDialogs();
    if (IsEasyImportletType(type))
        return CEasyPluginConfig(name, dialogs.GetFont(), this, dialogs.GetOwner()).DoModal() == IDOK;
    return CEditExtensionsDlg(name, dialogs.GetFont(), this, dialogs.GetOwner()).DoModal() == IDOK;
}

// With nothing focused, only the point for a new Importlet is enabled. The other conditions match
// what the commands accept: exporting needs an easy Importlet, and `EditProperties` throws for one
// without extensions.
void CImportletManagerImpl::FillContextMenu(const CILMElementImpl* focused)
{
    const bool isExportable = focused && focused->IsExportable();
    AddMenuPoint(ID_IMPORTLET_NEW, IDS_IMPORTLET_NEW, true);
    AddMenuPoint(ID_IMPORTLET_REMOVE, IDS_IMPORTLET_REMOVE, focused && !focused->IsProtected());
    AddMenuPoint(ID_IMPORTLET_EXPORT, IDS_IMPORTLET_EXPORT, isExportable);
    AddMenuPoint(ID_IMPORTLET_EXPORT_ENCRYPTED, IDS_IMPORTLET_EXPORT_ENCRYPTED, isExportable);
    AddMenuPoint(ID_IMPORTLET_PROPERTIES, IDS_IMPORTLET_PROPERTIES, focused && !focused->GetExtensions().empty());
}

bool CImportletManagerImpl::RunCommand(int id)
{
    const BrowserDialogs dialogs = GetDialogs();
    const ComPtr<IPorvILMElement> focused = GetFocusedElement();
    switch (id)
    {
    case ID_IMPORTLET_NEW:
        dialogs.RunMethod(GetControl().GetIDispatch(), L"New");
        return true;
    case ID_IMPORTLET_REMOVE:
        RunRemoveCommand();
        return true;
    case ID_IMPORTLET_EXPORT:
        // The empty path makes the export ask the user for a file.
        dialogs.RunMethod(focused.get(), L"Export", String());
        return true;
    case ID_IMPORTLET_EXPORT_ENCRYPTED:
        dialogs.RunMethod(focused.get(), L"EncryptedExport", String());
        return true;
    case ID_IMPORTLET_PROPERTIES:
        // Without a focused Importlet nothing happens, yet the command still counts as handled.
        if (focused)
            dialogs.RunMethod(GetControl().GetIDispatch(), L"EditProperties", focused);
        return true;
    default:
        return false;
    }
}

/// Not through the method `Delete`, whose message speaks of a data storage.
void CImportletManagerImpl::RunRemoveCommand()
{
    // The guard turns the error for a protected Importlet into `E_ACCESSDENIED`, which picks out
    // the case that gets this message.
    if (GuardMember({{eErrProtected, E_ACCESSDENIED}}, [&] { Delete(); }) == E_ACCESSDENIED)
        GetDialogs().Report(FormatText(IDS_IMPORTLET_PROTECTED, GetFocusedName()));
}
