#include "databasetree/DatabaseTreeCtrl.h"

#include "RuntimeAccess.h"
#include "base/Guard.h"
#include "databasetree/Ids.h"

#include <winkit/Font.h>

namespace
{

enum ChoiceStatus : long
{
    eChosen = 0,
    eNothingChosen = 1,
};

const ControlTraits kTraits{.events = __uuidof(IORVDatabaseTreeEvents)};

} // namespace

const ComClass CDatabaseTreeCtrl::kClass{__uuidof(ORVDatabaseTree), L"ORV.DatabaseTree.1", IDS_DATABASE_TREE_CONTROL,
                                         &CreateInstance<CDatabaseTreeCtrl>, &kTraits};

HRESULT CDatabaseTreeCtrl::GetChoice(VARIANT* storeType, VARIANT* name, long* status) noexcept
{
    return ReturnValue(status, [&] {
        const CStoreTree::Entry entry = m_tree.GetSelectedEntry();
        ThrowIfFailed(ReturnVariant(storeType, [&] { return entry.storeType.view(); }));
        ThrowIfFailed(ReturnVariant(name, [&] { return entry.name.view(); }));
        return entry.storeType.empty() ? eNothingChosen : eChosen;
    });
}

const DispatchTable& CDatabaseTreeCtrl::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(DISPID_DATABASE_TREE_GET_CHOICE, L"GetChoice", &CDatabaseTreeCtrl::GetChoice).PassesFailures(),
    };
    return table;
}

bool CDatabaseTreeCtrl::OnCreate(const CREATESTRUCTW&)
{
    const ComPtr<IConfiguration> configuration = OpenEnvironment()->GetConfiguration(kDataStoreConfiguration);
    configuration->Refresh();
    if (!m_tree.CreateFrom(Handle(), *Query<IConfigurationNode>(configuration)))
        return false;

    ApplyFont();
    return true;
}

bool CDatabaseTreeCtrl::OnNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != NM_DBLCLK || !m_tree.IsPointerOnItem())
        return false;

    // Keeps the tree from also closing the branch.
    result = TRUE;
    const CStoreTree::Entry entry = m_tree.GetSelectedEntry();
    if (entry.name.empty())
        Fire(DISPID_DATABASE_TREE_CONFIRMED, entry.storeType, entry.name);
    else
        Fire(DISPID_DATABASE_TREE_STORE_CHOSEN, entry.name);
    return true;
}

void CDatabaseTreeCtrl::OnFontChanged()
{
    COleControl::OnFontChanged();
    ApplyFont();
}

void CDatabaseTreeCtrl::ApplyFont()
{
    if (const std::optional<LOGFONTW> description = GetStockLogFont(); description && m_tree.Handle())
    {
        const UniqueFont previous = std::exchange(m_font, MakeFont(*description));
        m_tree.SetFont(m_font.get());
    }
}
