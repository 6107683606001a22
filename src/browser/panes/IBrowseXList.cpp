#include "browser/panes/IBrowseXList.h"

#include "browser/model/AttributePath.h"
#include "browser/model/AttributeSelection.h"
#include "browser/model/ITNBConfig.h"
#include "browser/panes/ListController.h"
#include "browser/panes/PaneMenu.h"
#include "framework/gui/KeyState.h"
#include "resources/browser/Ids.h"
#include "resources/browser/Images.h"

namespace
{

int StateImageOf(MarkState state) noexcept
{
    return ListStateImage(static_cast<StateImage>(state));
}

bool MaySelect(UINT message) noexcept
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_KEYDOWN;
}

} // namespace

CIBrowseXList::CIBrowseXList(CListController& controller, Pane component)
    : m_controller(controller), m_component(component), m_attributes(std::make_shared<CAttributeSelection>())
{
}

/// The header goes before the images that it borrows.
CIBrowseXList::~CIBrowseXList()
{
    DestroyWindow();
}

IPaneOwner& CIBrowseXList::View() const noexcept
{
    return m_controller.GetView();
}

bool CIBrowseXList::Create(const CRect& rect, HWND parent, UINT id)
{
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHAREIMAGELISTS | LVS_OWNERDATA;
    if (!CWnd::Create({.parent = parent, .rect = rect, .id = id, .style = kStyle}))
        return false;
    SetExtendedStyle(LVS_EX_HEADERDRAGDROP);
    InitColumns();
    return true;
}

void CIBrowseXList::SetStateImageList(HIMAGELIST images)
{
    CListCtrl::SetImageList(images, LVSIL_STATE);
}

void CIBrowseXList::SetImageList(HIMAGELIST images)
{
    // With the header's own margins, an image would push the heading out of a new column.
    constexpr int kHeaderMargin = 3;
    ::SendMessageW(GetHeader(), HDM_SETBITMAPMARGIN, kHeaderMargin, 0);

    CImageList copy(images ? ImageList_Duplicate(images) : nullptr);
    CListCtrl::SetImageList(images, LVSIL_SMALL);
    ::SendMessageW(GetHeader(), HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(copy.Handle()));
    m_headerImages = std::move(copy);
}

void CIBrowseXList::AddItems(std::span<const CListItemInfo> items)
{
    for (const CListItemInfo& item : items)
        AddItem(item);
}

void CIBrowseXList::AddItem(const CListItemInfo& item)
{
    if (!item.node)
        return;

    const CListTable::Row row{.node = item.node,
                              .instance = View().InstanceOf(item.node),
                              .image = item.image,
                              .stateImage = item.hasCheckBox ? StateImageOf(item.markState) : 0};
    if (Table().Add(row, item.name))
        TableChanged();
}

void CIBrowseXList::RemoveNode(const CBrowseNode* node)
{
    if (node == m_contextNode)
        m_contextNode = nullptr;
    if (Table().Remove(node))
        TableChanged();
}

void CIBrowseXList::SetMarkState(const CBrowseNode* node, MarkState state)
{
    if (Table().SetStateImage(node, StateImageOf(state)))
        TableChanged();
}

void CIBrowseXList::ClearSelection()
{
    const CRedrawLock lock(*this);
    SetSelected(-1, false);
}

void CIBrowseXList::Refresh()
{
    for (const CListTable::Row& row : Table().Rows())
    {
        if (!Existing(row.node))
            Table().Remove(row.node);
    }
    for (int column = 1; column < Table().ColumnCount(); ++column)
        Table().ColumnAt(column).cells.clear();
    TableChanged();
    RefreshZeroColumnHeading();
}

std::vector<String> CIBrowseXList::ReadCells(const String& path, std::span<const CListTable::Row> rows)
{
    std::vector<ToInstDa*> instances;
    instances.reserve(rows.size());
    for (const CListTable::Row& row : rows)
        instances.push_back(Existing(row.node) ? row.instance : nullptr);

    CAttributePath rest = ParseAttributePath(path);
    for (; rest.HasRelation(); rest = ParseAttributePath(rest.GetAttribute()))
    {
        if (View().FollowReference(rest.GetRelation(), instances) != 0)
            return {};
    }
    return View().GetValueTexts(instances, rest.GetAttribute());
}

CBrowseNode* CIBrowseXList::Existing(CBrowseNode* node) const
{
    return node && View().HasNode(node) ? node : nullptr;
}

LRESULT CIBrowseXList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (MaySelect(message))
        ModifyStyle(LVS_SINGLESEL, View().GetConfig()->GetEnableMultipleSelection() ? 0 : LVS_SINGLESEL);
    return ToListCtrl::WindowProc(message, wParam, lParam);
}

bool CIBrowseXList::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code == LVN_ITEMCHANGED && !IsCatchingUp())
    {
        const auto& change = reinterpret_cast<NMLISTVIEW&>(header);
        if (change.iItem >= 0 && (change.uNewState & LVIS_FOCUSED) && change.uNewState != change.uOldState)
            ReportFocus();
    }
    else if (header.code == NM_CLICK)
    {
        const Hit hit = HitTestEx(reinterpret_cast<NMITEMACTIVATE&>(header).ptAction);
        if (hit.column == 0 && (hit.flags & LVHT_ONITEM) == LVHT_ONITEMSTATEICON)
            Defer([this, node = Table().NodeAt(hit.row)] { ToggleMark(node); });
    }
    return ToListCtrl::OnReflectedNotify(header, result);
}

/// Once for an input, in however many steps the list view changes the row.
void CIBrowseXList::ReportFocus()
{
    if (std::exchange(m_focusReportPending, true))
        return;

    Defer([this, keyState = GetKeyStateFlags()] {
        m_focusReportPending = false;
        if (CBrowseNode* node = Existing(Table().NodeAt(GetNextItem(-1, LVNI_FOCUSED))))
            View().NotifyFocus(node, keyState, m_component);
    });
}

void CIBrowseXList::ToggleMark(CBrowseNode* clicked)
{
    if (!Existing(clicked) || !Contains(clicked))
        return;

    // Marks add and remove rows, so the nodes are taken first.
    std::vector<CBrowseNode*> nodes;
    const std::vector<int> selected = GetSelectedRows();
    if (std::ranges::binary_search(selected, Table().FindItemByData(clicked)))
        std::ranges::transform(selected, back_inserter(nodes), [&](int row) { return Table().NodeAt(row); });
    else
        nodes.push_back(clicked);

    const MarkState state = View().IsMarked(clicked) ? MarkState::Unmarked : MarkState::Marked;
    const Watch alive(*this);
    for (CBrowseNode* node : nodes)
    {
        if (alive && Existing(node))
            View().SetNodeMark(node, state);
    }
}

/// Space marks, where a dialog or a container would otherwise take it for a button of its own.
UINT CIBrowseXList::OnGetDlgCode(const MSG* message)
{
    const UINT code = ToListCtrl::OnGetDlgCode(message);
    const bool isSpace = message && message->message == WM_KEYDOWN && message->wParam == VK_SPACE;
    return isSpace ? code | DLGC_WANTMESSAGE : code;
}

void CIBrowseXList::OnKeyDown(UINT key)
{
    const Watch alive(*this);
    if (CBrowseNode* node = Existing(Table().NodeAt(GetFirstSelected())))
    {
        if (key == VK_SPACE)
            ToggleMark(node);
        if (alive)
            View().NotifyKey(Existing(node), key, GetKeyStateFlags(), m_component);
    }
    if (alive)
        ToListCtrl::OnKeyDown(key);
}

bool CIBrowseXList::PrepareContextMenu(IMenuPointsImpl& points, int row)
{
    m_contextNode = Existing(Table().NodeAt(row));
    const ITNBConfig& config = *View().GetConfig();
    if (config.GetListType() != kNoResultType)
        AddMenuPoint(points, IDS_BROWSER_ATTRIBUTES, ID_BROWSER_ATTRIBUTES, {.enabled = config.IsSourceBrowsable()});

    bool show = true;
    m_controller.ShowingListContextMenu(points, show, m_contextNode, m_component);
    return show;
}

void CIBrowseXList::MenuCommand(IMenuPointImpl& point)
{
    if (point.GetID() == ID_BROWSER_ATTRIBUTES)
        ChooseColumns();
    else
        m_controller.ListMenuCommand(point, Existing(m_contextNode), m_component);
}

void CIBrowseXList::Help(unsigned context)
{
    m_controller.Help(context);
}
