/*
 * Builds the right side of the browser and hands calls on to the attribute list, the search list
 * and the property grid in it. The configuration holds which tabs show: the setters write it first
 * and then change the tabs, which lets them work before there are any windows. The other work
 * needs `CreatePanes` to have succeeded, as the list accessors reach through `m_listView` without
 * a test. Calls meant for both lists loop over `kLists` and resolve each entry with `FindList`.
 * The grid shows one node at a time, kept in `m_propertyNode`; that pointer can outlive its node,
 * so it is checked with the view before it is given out.
 */
#include "browser/panes/ListController.h"

#include "browser/model/AttributePath.h"
#include "browser/model/AttributeSelectionNode.h"
#include "browser/model/BrowserStatus.h"
#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"
#include "browser/model/Properties.h"
#include "browser/model/TypeCodes.h"
#include "browser/panes/ListView.h"

#include <runtime/Instance.h>

namespace
{

constexpr UINT kFirstContentId = 1;
// The loops over this array dereference what `FindList` answers without a test, so an entry that
// it does not know would crash them.
constexpr Pane kLists[] = {Pane::AttributeList, Pane::SearchList};

/// Where the settings string keeps the columns of a list.
struct ColumnKeys
{
    Pane list;
    const wchar_t* paths;
    const wchar_t* widths;
};

// The first entry has a second role: `LoadColumnSettings` looks for its `paths` key to tell
// whether any columns were saved.
constexpr ColumnKeys kColumnKeys[] = {{Pane::AttributeList, L"attributes", L"colwidth"},
                                      {Pane::SearchList, L"attributesS", L"colwidthS"}};

// The result of `GetValue` is dropped, so a key that is missing is no error here.
String ValueOrEmpty(const CProperties& settings, const String& key)
{
    String value;
    settings.GetValue(key, &value);
    return value;
}

} // namespace

/// The lists call this object as long as they have windows.
CListController::~CListController()
{
    DestroyWindow();
}

bool CListController::CreatePanes(CSize size)
{
    m_listView = CreateView<ListView>(0, 1, CSize(size.cx / 2, size.cy), *this);
    if (!m_listView || !m_listView->CreateContent(kFirstContentId))
        return false;

    // `CreateContent` has added all three tabs, and those that are switched off are taken out
    // again here. The calls go to the list view and not to `ShowTab` of this class, so they do not
    // show or hide this window.
    m_listView->ShowTab(Pane::AttributeList, GetShowAttributeList());
    m_listView->ShowTab(Pane::SearchList, GetShowSearchList());
    m_listView->ShowTab(Pane::PropertyList, GetShowPropertyList());
    return true;
}

void CListController::SetFont(HFONT font)
{
    m_listView->SetFont(font);
}

// The answer depends on `images` alone; null `stateImages` are passed on and do not make it false.
bool CListController::SetImageLists(HIMAGELIST images, HIMAGELIST stateImages)
{
    for (const Pane list : kLists)
    {
        FindList(list)->SetImageList(images);
        FindList(list)->SetStateImageList(stateImages);
    }
    return images != nullptr;
}

IInstanceListInfoWnd& CListController::GetAttributeList() const noexcept
{
    return m_listView->GetAttributeList();
}

IInstanceListInfoWnd& CListController::GetSearchList() const noexcept
{
    return m_listView->GetSearchList();
}

// Null for the property grid and the trees, which are no instance lists.
IInstanceListInfoWnd* CListController::FindList(Pane pane) const noexcept
{
    if (pane == Pane::AttributeList)
        return &GetAttributeList();
    return pane == Pane::SearchList ? &GetSearchList() : nullptr;
}

bool CListController::GetShowAttributeList() const
{
    return GetConfig()->GetShowAttributeList();
}

bool CListController::GetShowSearchList() const
{
    return GetConfig()->GetShowSearchList();
}

bool CListController::GetShowPropertyList() const
{
    return GetConfig()->GetShowPropertyList();
}

void CListController::SetShowAttributeList(bool show)
{
    GetConfig()->SetShowAttributeList(show);
    ShowTab(Pane::AttributeList, show);
}

void CListController::SetShowSearchList(bool show)
{
    GetConfig()->SetShowSearchList(show);
    ShowTab(Pane::SearchList, show);
}

void CListController::SetShowPropertyList(bool show)
{
    GetConfig()->SetShowPropertyList(show);
    ShowTab(Pane::PropertyList, show);
}

// Without the list view there is nothing to change; the setters have already stored the switch,
// and `CreatePanes` reads it later.
void CListController::ShowTab(Pane pane, bool show)
{
    if (!m_listView)
        return;

    const bool wasEmpty = m_listView->IsEmpty();
    m_listView->ShowTab(pane, show);
    // The window changes only when the last tab goes or the first one comes. With the search tab
    // alone, switching it off turns `IsEmpty` from false to true and hides the window; a second
    // tab going on or off leaves both answers equal. SW_SHOWNA shows the window without activating
    // it.
    if (m_listView->IsEmpty() != wasEmpty)
        ShowWindow(wasEmpty ? SW_SHOWNA : SW_HIDE);
}

void CListController::ActivateSearchTab()
{
    m_listView->ActivateTab(Pane::SearchList);
}

void CListController::SetMarkState(const CBrowseNode* node, MarkState state)
{
    for (const Pane list : kLists)
        FindList(list)->SetMarkState(node, state);
}

void CListController::ClearSelection()
{
    for (const Pane list : kLists)
        FindList(list)->ClearSelection();
}

void CListController::UpdateAttributeSelection()
{
    // The selection is built anew for each list, so the two are not handed the same result.
    for (const Pane list : kLists)
        FindList(list)->SetAttributeSelection(GetConfig()->BuildAttributeSelection(), false);
}

void CListController::RemoveNode(const CBrowseNode* node)
{
    for (const Pane list : kLists)
        FindList(list)->RemoveNode(node);
    // Without the test for null, a null `node` would equal the null `m_propertyNode` of an empty
    // grid and empty it once more.
    if (node && node == m_propertyNode)
        ShowInProperties(nullptr);
}

void CListController::Reset()
{
    for (const Pane list : kLists)
    {
        FindList(list)->Clear();
        FindList(list)->InitColumns();
    }
    UpdateAttributeSelection();
}

void CListController::Refresh()
{
    GetSearchList().Refresh();
    GetAttributeList().Refresh();

    // The grid reads its values as it paints them.
    DropStaleProperties();
    // Follows the check for a stale node, so that a grid whose node is gone is emptied before it
    // paints again.
    m_listView->GetPropertyList().GetWnd()->Invalidate();
}

void CListController::SetListColumns(Pane list, const ListColumns& columns)
{
    if (IInstanceListInfoWnd* found = FindList(list))
        found->SetColumns(columns);
}

ListColumns CListController::GetListColumns(Pane list)
{
    IInstanceListInfoWnd* found = FindList(list);
    return found ? found->GetColumns() : ListColumns{.zeroWidth = -1};
}

void CListController::SaveColumnSettings(CProperties& settings)
{
    for (const ColumnKeys& keys : kColumnKeys)
    {
        const ListColumns columns = GetListColumns(keys.list);
        settings.SetValue(keys.paths, JoinEscapedList(columns.names));
        // `zeroWidth` and the other widths share one value, which `LoadColumnSettings` takes apart
        // with `ParseIntList`.
        settings.SetValue(keys.widths, JoinIntList(columns.zeroWidth, columns.widths));
    }
}

// The attribute list's paths decide alone. Without that key neither list is touched; with it both
// lists are set, even if the other three keys are missing.
int CListController::LoadColumnSettings(const CProperties& settings)
{
    if (String paths; !settings.GetValue(kColumnKeys[0].paths, &paths))
        return eBrowserNoColumnSettings;

    for (const ColumnKeys& keys : kColumnKeys)
    {
        ListColumns columns{.names = SplitEscapedList(ValueOrEmpty(settings, keys.paths))};
        ParseIntList(ValueOrEmpty(settings, keys.widths), columns.zeroWidth, columns.widths);
        SetListColumns(keys.list, columns);
    }
    return eBrowserOk;
}

void CListController::ShowInProperties(CBrowseNode* node)
{
    if (!m_listView)
        return;

    // Stored even if no instance is found for the node, so `GetPropertyNode` tells which node was
    // asked for and not whether the grid has anything to show.
    m_propertyNode = node;
    const ComPtr<IUnknown> object = node ? GetDataBase()->QueryStoreObject(m_view.InstanceOf(node)) : nullptr;
    // The pointer from `Query` belongs to a temporary that lasts until the end of this statement,
    // which covers the call.
    m_listView->GetPropertyList().SetInstance(Query<IDataCacheInstance>(object).get());
}

void CListController::ShowProperties(CBrowseNode* node)
{
    if (!node || !m_listView)
        return;
    m_listView->ActivateTab(Pane::PropertyList);
    ShowInProperties(node);
}

void CListController::DropStaleProperties()
{
    // The first test keeps an empty grid from being emptied again, since `GetPropertyNode` answers
    // null for that case too.
    if (m_propertyNode && !GetPropertyNode())
        ShowInProperties(nullptr);
}

CBrowseNode* CListController::GetPropertyNode() const
{
    // The node may have been deleted, so its address is only handed to `HasNode` and never
    // followed here.
    return m_propertyNode && m_view.HasNode(m_propertyNode) ? m_propertyNode : nullptr;
}

int CListController::GetDataTypeIcon(int typeCode) const
{
    // The codes above those of the data cache's own types have no names.
    constexpr std::pair<int, int> kIconKinds[] = {
        {eTypeByte, 1}, {eTypeReal32, 1}, {eTypeInt16, 2},  {eTypeReal64, 2},    {eTypeInt32, 3},
        {eTypeTime, 3}, {eTypeInt64, 4},  {eTypeString, 4}, {eTypeReference, 5}, {eTypeBlob, 6},
        {30, 7},        {23, 8},          {24, 8},          {40, eKindInstance}};
    // Several codes may share an icon: 23 and 24 both give 8. A code that is not in the table gets
    // icon 0.
    const auto found = std::ranges::find(kIconKinds, typeCode, &std::pair<int, int>::first);
    return GetConfig()->GetDefaultIcon(found == std::end(kIconKinds) ? 0 : found->second);
}
