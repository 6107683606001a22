/*
 * Opens a real view over a small in-memory archive, works it with clicks and calls, and boils its
 * trees and lists down to short texts that tests can compare. Open joins the browse definition and
 * the options into one configuration and loads it together with the current cache. Node turns a
 * path into a tree node, and expanding, collapsing and clicking all build on it, so an item must
 * already be in the upper tree before a test can name it.
 */
#include "ViewTest.h"

#include "support/Pump.h"
#include "support/TestWindow.h"

#include <ranges>

using widgets::TreeHit;
using widgets::TreeItem;

// The browsechildren references link the levels: the root leads to element 1 and that to element
// 2, where the chain ends.
const wchar_t ViewTest::kChain[] = LR"(
    browseroot@1 { name = Test  browsetype = Entity  browseoptions = SHOW_META_INFO  browsechildren = @1
                   browseicon = 17  browseoverlay = 17  browsemetaicon = 14 }
    browseelement@1 { name = children  browsetype = RelAttribute  browseoptions = SHOW_META_INFO  browsechildren = @2
                      browseicon = 19  browseoverlay = 19  browsemetaicon = 12 }
    browseelement@2 { name = channels  browsetype = RelAttribute  browseoptions = SHOW_META_INFO
                      browseicon = 22  browseoverlay = 22  browsemetaicon = 12 }
)";

// The first root leads to measurements through "children", the second lists them directly.
// SHOW_META_INFO stands at the second root alone.
const wchar_t ViewTest::kTwoWays[] = LR"(
    browseroot@1 { name = Test  browsetype = Entity  browseicon = 17  browseoverlay = 17  browsechildren = @1 }
    browseelement@1 { name = children  browsetype = RelAttribute  browseicon = 19  browseoverlay = 19 }
    browseroot@2 { name = Measurement  browsetype = Entity  browseoptions = SHOW_META_INFO
                   browseicon = 19  browseoverlay = 19  browsemetaicon = 14 }
)";

namespace
{

std::wstring MarkSign(MarkState state)
{
    if (state == MarkState::Marked)
        return L"+";
    return state == MarkState::PartlyMarked ? L"~" : L"";
}

void AppendWord(std::wstring& words, const std::wstring& word)
{
    words += words.empty() ? word : L" " + word;
}

// Writes the children of an expanded item and calls itself for each one that is expanded too. A
// collapsed parent gives an empty text, even if its children are already loaded.
std::wstring ShownBelow(const CInstTree& tree, TreeItem parent)
{
    const widgets::TreeModel& items = tree.Items();
    std::wstring shown;
    for (TreeItem item = items.FirstChild(parent); item && items.IsExpanded(parent); item = items.NextSibling(item))
    {
        const CTreeNodeRecord& record = *tree.RecordOf(item);
        // Without a check box the mark state is left out, whatever the record says.
        AppendWord(shown, record.name + MarkSign(record.hasCheckBox ? record.markState : MarkState::None));
        if (items.IsSelected(item))
            shown += L'*';
        if (items.IsExpanded(item))
            shown.append(L"(").append(ShownBelow(tree, item)).append(L")");
    }
    return shown;
}

} // namespace

int ConfirmNamePattern(QueryDialogData& data, const String& pattern)
{
    for (std::size_t index = 0; index < data.entities.size(); ++index)
    {
        // Clears every filter first, so a condition from an earlier search does not stay in force.
        // The filters must be as many as the entities, since both are read with one index.
        data.filters[index].reset();
        if (data.entities[index]->GetName() == L"Measurement" && !pattern.empty())
            data.filters[index] = MakeFilter(L"name", pattern);
    }
    data.combine = false;
    return IDOK;
}

void ViewTest::MakeView()
{
    // Lets go of the old view before the next one is built, as both use the same window and host.
    // A single assignment would build the new view while the old one still existed.
    view = nullptr;
    view = std::make_shared<ViewWithScriptedDialogs>();
    view->SetCallback(&host);
    view->SetEnableMultipleSelection(true);
    view->SetEnableContextMenu(true);
    view->Attach(window.Handle(), window.GetClientRect().Size());
}

void ViewTest::Open(std::wstring_view definition, const Options& options)
{
    // The options go into the text as they are, so `global` and `tree` must hold whole "name =
    // value" pairs. A page size of 100 becomes "maxdata = 100".
    const ComPtr<ToStructureDa> structure =
        MakeBrowseCache(Exact(definition) + L" globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1" +
                        L"  globalattiblistconfig = @1 " + options.global +
                        L" } resultconfiguration@1 { resulttype = " + options.markType +
                        L" } treeconfiguration@1 { rootname = Archive  maxdata = " + std::to_wstring(options.pageSize) +
                        L" " + options.tree + L" } attriblistconfiguration@1 { listtype = " + options.listType + L" }");
    // The store by itself is expected to report a bad configuration; the structure opened next
    // supplies one. A failed ASSERT leaves just this function, and the calling test runs on.
    ASSERT_EQ(view->OpenStore(MakeStore(cache).get(), L""), eBrowserBadConfigurationFile);
    ASSERT_EQ(view->OpenConfigStructure(structure.get(), true), eBrowserOk);
}

void ViewTest::AddMeasurements(int count)
{
    ToEntityDa& measurements = *cache->GetEntityByName(L"Measurement");
    AddInstances(measurements, count, L"m");
    // Takes the new instances from the end of the list, then hangs them on test 2, which is
    // "Engine".
    const auto added = measurements.ListInstances().last(count);
    ASSERT_EQ(InstanceOf(*cache, L"Test", 2).AddVal(L"children", added), DataCache::eOkDa);
}

void ViewTest::Rename(const wchar_t* entity, int id, const wchar_t* name)
{
    ASSERT_EQ(InstanceOf(*cache, entity, id).SetValues(L"name", String(name)), DataCache::eOkDa);
}

CBrowseNode* ViewTest::Node(std::wstring_view path) const
{
    // Starts at the root item and goes down one level per name, so "Brake/Cold" takes two steps
    // and an empty path gives the root itself. Among siblings of the same name the first one wins.
    // The search runs in the upper tree, also when the caller then works in the lower one.
    const widgets::TreeModel& items = Tree().Items();
    TreeItem item = items.FirstChild({});
    for (const auto name : std::views::split(path, L'/'))
    {
        item = items.FirstChild(item);
        while (item && !std::ranges::equal(Tree().RecordOf(item)->name, name))
            item = items.NextSibling(item);
        if (!item)
            throw std::runtime_error("no item " + testing::PrintToString(Exact(path)));
    }
    return Tree().NodeOf(item);
}

void ViewTest::Expand(std::wstring_view path, Pane tree)
{
    // Opens the levels above first, because Node finds an item only once it exists. "Test/Engine"
    // thus expands the root, "Test" and then "Engine"; the empty path ends the recursion.
    if (const std::size_t slash = path.rfind(L'/'); !path.empty())
        Expand(path.substr(0, slash == path.npos ? 0 : slash), tree);
    view->GetTreeController().ExpandNode(Node(path)->record.get(), tree);
}

void ViewTest::Collapse(std::wstring_view path)
{
    Tree().Collapse(Node(path)->record->In(Pane::UpperTree).item);
}

CPoint ViewTest::PointOf(std::wstring_view path, TreeHit::Area area, Pane pane)
{
    CInstTree& tree = Tree(pane);
    const TreeItem item = Node(path)->record->In(pane).item;
    // The item has to be scrolled into view before its rectangle is of use for a click.
    tree.EnsureVisible(item);

    const CRect cell = tree.GetCellRect(item, 0);
    constexpr int kInset = 4;
    // Walks along the middle of the row until the hit test reports the wanted part, then goes 4
    // pixels further in, away from its edge. An item without that part, such as one with no check
    // box, ends in the exception.
    for (CPoint point(0, (cell.top + cell.bottom) / 2); point.x < cell.right; ++point.x)
    {
        if (tree.HitTest(point).area == area)
            return tree.ClientToScreen(CPoint(point.x + kInset, point.y));
    }
    throw std::runtime_error("no such part of " + testing::PrintToString(Exact(path)));
}

void ViewTest::ClickItem(std::wstring_view path, const HeldKeys& held, Pane tree)
{
    Click(PointOf(path, TreeHit::Area::Label, tree), held);
}

void ViewTest::ClickCheckBox(std::wstring_view path)
{
    Click(PointOf(path, TreeHit::Area::StateIcon));
}

void ViewTest::Find(const wchar_t* namePattern)
{
    // The answer must be set before Find runs the dialog. It stays set afterwards and keeps just
    // the pointer, so the pattern text has to outlive later searches too.
    view->dialog = [=](CIBrowseXFilter&, QueryDialogData& data) { return ConfirmNamePattern(data, namePattern); };
    view->Find();
}

std::wstring ViewTest::Shown(Pane tree) const
{
    return ShownBelow(Tree(tree), Tree(tree).Items().FirstChild({}));
}

CListCtrl& ViewTest::List(Pane list) const
{
    ListView& lists = view->GetListController().GetListView();
    // The two lists have different types, so the cast gives both branches a common one. Any pane
    // but SearchList yields the attribute list.
    return list == Pane::SearchList ? static_cast<CListCtrl&>(lists.GetSearchList()) : lists.GetAttributeList();
}

std::wstring ViewTest::Rows(Pane pane) const
{
    const CListCtrl& list = List(pane);
    std::wstring rows;
    // List controls count state images from 1, with 0 for none, so one is taken off to get the
    // mark state.
    for (int row = 0; row < list.GetItemCount(); ++row)
        AppendWord(rows, Exact(list.GetItemText(row)) + MarkSign(static_cast<MarkState>(StateImageOf(list, row) - 1)));
    return rows;
}

CPoint ViewTest::RowPoint(Pane pane, int row, int part) const
{
    // Handles waiting messages first, so that the rectangle reflects the list's present layout.
    PumpMessages();
    const CRect rect = List(pane).GetItemRect(row, part);
    constexpr int kInset = 8;
    return List(pane).ClientToScreen(CPoint(rect.left + kInset, (rect.top + rect.bottom) / 2));
}

std::wstring ViewTest::Marked() const
{
    // Asks the view by count and index instead of reading the panes, so tests can hold this
    // against what Shown and Rows report.
    std::wstring names;
    for (int index = 0; index < view->CountMarkedInstances(); ++index)
        AppendWord(names, view->GetMarkedInstance(index)->text);
    return names;
}

std::wstring ViewTest::Selected() const
{
    std::wstring names;
    for (int index = 0; index < view->CountSelectedInstances(); ++index)
        AppendWord(names, view->GetSelectedInstance(index)->text);
    return names;
}
