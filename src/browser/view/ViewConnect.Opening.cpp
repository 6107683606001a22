// From a store and a configuration to two trees with their root.

#include "browser/view/ViewConnect.h"

#include "resources/browser/Ids.h"

#include <datacache/BrowseSchema.h>
#include <winkit/Resources.h>
#include <winkit/WaitCursor.h>

// Brings a store and a configuration together and, once both are there, builds the trees. Calls
// that open a store by its location go through ChangeStore, which opens first and empties the view
// only on success; this one empties it before opening. The paths that build end in Connect, which
// reads the options, applies them to the panes and creates the root. ResetViews has to run before
// that, so that no node of the earlier store remains. With `build` false the view stays empty.
int CViewConnect::OpenStore(IUnknown* store, const String& configFile)
{
    ResetViews();
    m_dataBase->OpenStore(store);
    RenewListEntities();
    return OpenConfigFile(configFile, true);
}

int CViewConnect::OpenConfigFile(const String& path, bool build)
{
    // Comes before the checks, so an empty path or a file that fails to load also leaves an empty
    // view.
    ResetViews();
    if (path.empty())
        return eBrowserBadConfigurationFile;
    if (const int status = m_config->Load(path, false); status != eBrowserOk)
        return status;
    // Without a store the loaded configuration just waits, and the answer is eBrowserOk.
    // OpenConfigStructure goes to Connect in that case and answers eBrowserUnreadable.
    return build && m_dataBase->GetDataCache() ? Connect() : eBrowserOk;
}

int CViewConnect::OpenConfigStructure(ToStructureDa* structure, bool build)
{
    // Tested before the reset, so a null structure leaves the view as it is, whereas a wrong
    // schema is found when the view is already empty.
    if (!structure)
        return eBrowserNoStructure;

    const CWaitCursor wait;
    ResetViews();
    if (structure->GetSchemaName() != DataCache::kBrowseSchemaName)
        return eBrowserWrongSchema;
    m_config->SetStructure(structure, true);
    return build ? Connect() : eBrowserOk;
}

int CViewConnect::OpenAtfFile(const String& path, bool build)
{
    return ChangeStore([&] { return m_dataBase->OpenAtfFile(path); }, build);
}

int CViewConnect::OpenAopServer(const String& location, bool build)
{
    return ChangeStore([&] { return m_dataBase->OpenAopServer(location); }, build);
}

int CViewConnect::OpenInternalDatabase(long storeId, bool build)
{
    // No store is opened on this path and `storeId` plays no part.
    if (!build)
    {
        ResetViews();
        m_config->Reset();
        return eBrowserOk;
    }

    const auto open = [&] {
        m_dataBase->OpenInternalDatabase(storeId);
        // This way of opening reports no status. If it has produced no data cache, Connect notices
        // and answers eBrowserUnreadable.
        return eBrowserOk;
    };
    return ChangeStore(open, true);
}

/// When `open` fails, the store that is open stays as it is shown.
int CViewConnect::ChangeStore(const std::function<int()>& open, bool build)
{
    const CWaitCursor wait;
    if (!m_config->GetStructure())
    {
        ResetViews();
        return eBrowserNoConfiguration;
    }

    // The nodes and the filter point into it until the reset.
    const ComPtr<ToStructureDa> previous(m_dataBase->GetDataCache());
    if (const int status = open(); status != eBrowserOk)
        return status;
    RenewListEntities();
    ResetViews();
    return build ? Connect() : eBrowserOk;
}

/// The configuration remembers which entities its definition reaches in the store that was open when it looked.
void CViewConnect::RenewListEntities()
{
    // Setting the type to its own value looks idle, but it makes the configuration look up the
    // entities again.
    m_config->SetListType(m_config->GetListType());
}

void CViewConnect::ResetViews()
{
    m_root = nullptr;
    // The trees, marks and selection refer to nodes, so they are emptied before the node store
    // destroys them.
    m_trees.DeleteAllItems();
    m_marks.Clear();
    m_selection.Clear();
    m_nodes.Clear();

    m_lists.GetAttributeList().Clear();
    m_lists.GetSearchList().Clear();
    m_lists.ShowInProperties(nullptr);
    m_trees.SetTitle(LoadText(IDS_BROWSER_NO_STORE));
    m_filter.ClearCopies();
}

/// The view has been reset.
int CViewConnect::Connect()
{
    if (!m_dataBase->GetDataCache())
        return eBrowserUnreadable;
    if (const int status = m_config->ReadGlobalConfiguration(); status != eBrowserOk)
    {
        // A configuration whose options cannot be read is dropped, so that ChangeStore does not go
        // on to build with it.
        m_config->SetStructure(nullptr, false);
        return status;
    }

    // The options just read may have switched the name map on.
    RenewListEntities();
    ApplyConfiguration();
    BuildTree();
    return eBrowserOk;
}

void CViewConnect::ApplyConfiguration()
{
    m_trees.ToggleTypeColumn();
    m_trees.ToggleValueColumn();
    m_trees.SetMultipleSelection(m_config->GetEnableMultipleSelection());
    m_trees.SetEnableDragDrop(m_config->GetEnableDragDrop());
    m_trees.SetShowFilterMenu(true);
    m_trees.SetTitle(m_dataBase->GetDataStoreName());
    m_lists.Reset();

    // Two trees need both consents: if the configuration wants two but the host forbids the split,
    // the result is one tree. Arrange then lays out the panes by this setting.
    m_layout.SetOneTree(m_config->IsOneTree() || !m_hostAllowsSplit);
    m_layout.Arrange();
}

void CViewConnect::BuildTree()
{
    m_root = &m_nodes.Create({eKindRoot}, m_config->GetRootName());
    m_root->secondText = LoadText(IDS_BROWSER_DATA_STORE).view();
    m_root->position = 1;
    // Needs `m_root` and its texts, from which the first item is made. The new root has no
    // children yet, so it is the only item inserted; the rest is read on expanding.
    InsertAllItems();
}
