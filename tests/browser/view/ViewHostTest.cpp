/*
 * Checks what a view tells its host about focus, keys, menus, clipboard and dragging, and that the
 * host may answer by changing or dropping the view. The tests act through real input, then read
 * the reports from `host`, whose hooks let them look into the transported items or intervene
 * during a report. Since Take empties the log, each expectation covers what happened since the one
 * before.
 */
#include "ViewTest.h"

#include "module/environment/Runtime.h"
#include "module/transfer/TransportData.h"
#include "support/Popups.h"
#include "support/Screen.h"

#include <widgets/Grid.h>

namespace
{

UINT KeyFormat()
{
    return RegisterClipboardFormatW(hv::transportData::kAddressBeamStreamFormat);
}

/// The store objects of the default item.
std::vector<ComPtr<IDataCacheInstance>> InstancesIn(IAXToTreeBrowser::TransportData& items)
{
    std::vector<ComPtr<IDataCacheInstance>> instances;
    ComPtr<hv::transportData::ITransportDataImpl> item;
    // No items and a failed access both give an empty result.
    if (items.IsEmpty() || FAILED(items.Item(0, item.put())))
        return instances;

    const ComPtr<IInstanceList> list = static_cast<ITransportDataDefaultImpl&>(*item).InstList();
    for (long index = 0; index < list->Count(); ++index)
        instances.push_back(list->Item(index));
    return instances;
}

} // namespace

class ViewHost : public ViewTest
{
protected:
    ViewHost() { porvInit(); }

    ~ViewHost() override
    {
        // Lets go of the copied data before porvCleanup, so that the clipboard holds no object of
        // the view past it.
        OleSetClipboard(nullptr);
        porvCleanup();
    }
};

TEST_F(ViewHost, HearsOfInstancesOnly)
{
    // Brings in rows such as "Test" that are no instances. Their focus and keys are reported
    // without a node, and their double click not at all.
    view->ToggleMetaInfo();
    Open();
    Expand(L"");
    // Keeps Brake closed on its double click. Test opens all the same, because the host is not
    // asked about it.
    host.opensBranches = false;
    DoubleClick(PointOf(L"Test"));
    PressKey(VK_F2);
    EXPECT_EQ(host.Take(), (Reports{L"focus", L"key"}));

    DoubleClick(PointOf(L"Test/Brake"));
    PressKey(VK_F2);
    EXPECT_EQ(host.Take(), (Reports{L"focus Brake", L"double Brake", L"key Brake"}));
    EXPECT_EQ(Shown(), L"Test(Brake Engine)");
}

TEST_F(ViewHost, ThePropertiesFollowTheLeftButtonAndTheMenu)
{
    Open();
    Expand(L"");
    ClickItem(L"Brake");
    IPaneOwner& owner = *view;
    // Neither the right button in a tree nor the left button in the search list may move the
    // properties away from Brake.
    owner.NotifyFocus(Node(L"Engine"), MK_RBUTTON, Pane::UpperTree);
    owner.NotifyFocus(Node(L"Engine"), MK_LBUTTON, Pane::SearchList);
    EXPECT_EQ(view->GetListController().GetPropertyNode(), Node(L"Brake"));
    {
        // In a scope of its own, so that this expectation is gone before the next menu is awaited.
        const ExpectedMenu menu;
        RightClick(PointOf(L"Engine"));
        EXPECT_EQ(menu.Texts().back(), L"Find...");
    }

    view->SetShowSearchList(false);
    const ExpectedMenu menu(L"Properties");
    RightClick(PointOf(L"Engine"));
    EXPECT_EQ(menu.Texts().back(), L"Properties");
    EXPECT_EQ(view->GetListController().GetPropertyNode(), Node(L"Engine"));
    EXPECT_FALSE(List(Pane::AttributeList).IsWindowVisible());
}

TEST_F(ViewHost, CopiesTheSelectionAndPastesOnTheFocusedNode)
{
    Open();
    Expand(L"Brake");
    ClickItem(L"Brake");
    // Starts from an empty clipboard, so the missing format below speaks for this copy: the host
    // hears of it, but a selected test yields no data.
    OleSetClipboard(nullptr);
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(host.Take(L"copy").size(), 1u);
    EXPECT_FALSE(IsClipboardFormatAvailable(KeyFormat()));

    std::vector<ComPtr<IDataCacheInstance>> copied;
    host.onTransport = [&](IAXToTreeBrowser::TransportData& items, DWORD*) { copied = InstancesIn(items); };
    ClickItem(L"Brake/Hot");
    ClickItem(L"Brake/Cold", {VK_CONTROL});
    PressKey('C', {VK_CONTROL});
    const ComPtr<IRuntimeStore> store = view->GetStoreInterface();
    // The order is that of selecting, Hot before Cold.
    EXPECT_EQ(copied,
              (std::vector{InstanceObject(store, L"Measurement", 2), InstanceObject(store, L"Measurement", 1)}));
    EXPECT_TRUE(IsClipboardFormatAvailable(KeyFormat()));

    PressKey('V', {VK_CONTROL});
    // Deletes Cold, which has the focus. The next paste is still reported, but without a node.
    cache->DeleteInstance(&InstanceOf(*cache, L"Measurement", 1));
    view->UpdateBranch(nullptr);
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(host.Take(L"paste"), (Reports{L"paste Cold", L"paste"}));
}

TEST_F(ViewHost, DragsTheSelection)
{
    Open();
    Expand(L"Brake");
    Expand(L"", Pane::LowerTree);
    const CPoint target = PointOf(L"Engine", widgets::TreeHit::Area::Label, Pane::LowerTree);
    Drag(PointOf(L"Brake"), target);
    // The prefix keeps "drag" and "drop" and leaves out the "over" reports on the way. A test can
    // be dragged no more than copied, so no drop follows.
    EXPECT_EQ(host.Take(L"dr"), Reports{L"drag"});

    Drag(PointOf(L"Brake/Hot"), target);
    EXPECT_EQ(host.Take(L"dr"), (Reports{L"drag", L"drop Engine"}));

    // The host forbids each effect at the start, so the drag ends before a drop.
    host.onTransport = [](IAXToTreeBrowser::TransportData&, DWORD* effects) { *effects = DROPEFFECT_NONE; };
    Drag(PointOf(L"Brake/Hot"), target);
    EXPECT_EQ(host.Take(L"dr"), Reports{L"drag"});
}

TEST_F(ViewHost, HearsNothingOfAViewThatItHasClosed)
{
    Open();
    view->Close();
    view->Copy();
    EXPECT_EQ(host.Take(), Reports{});
}

TEST_F(ViewHost, MayDoAnythingInsideAnyReport)
{
    const auto menuOnHot = [&] {
        ExpectedMenu menu;
        // The answer to a report may take the view away before its menu appears.
        menu.MayStayAway();
        RightClick(PointOf(L"Test/Brake/children/Hot"));
    };
    const auto dragHot = [&] { Drag(PointOf(L"Test/Brake/children/Hot"), PointOf(L"Test/Engine")); };
    const auto helpInDialog = [&] {
        // Asks for help from within the dialog, so the host answers while Find is still running.
        view->dialog = [](CIBrowseXFilter& filter, QueryDialogData& data) {
            filter.Help(static_cast<unsigned>(data.mode));
            return ConfirmNamePattern(data, L"Hot");
        };
        view->Find();
    };
    // Pairs of a report and an action that brings it about. "marked" comes three times, since the
    // check box, the attribute list and the space bar lead to it by different routes.
    const std::pair<std::wstring_view, std::function<void()>> actions[] = {
        {L"focus", [&] { ClickItem(L"Test/Brake/children/Hot"); }},
        {L"selected", [&] { PressKey(VK_DOWN, {VK_SHIFT}); }},
        {L"deselected", [&] { ClickItem(L"Test"); }},
        {L"marked", [&] { ClickCheckBox(L"Test/Brake/children"); }},
        {L"marked", [&] { Click(RowPoint(Pane::AttributeList, 0, LVIR_BOUNDS)); }},
        {L"marked", [&] { PressKey(VK_SPACE); }},
        {L"key", [&] { PressKey(VK_RIGHT); }},
        {L"double", [&] { DoubleClick(PointOf(L"Test/Engine")); }},
        {L"copy", [&] { PressKey('C', {VK_CONTROL}); }},
        {L"menu", menuOnHot},
        {L"drag", dragHot},
        {L"over", dragHot},
        {L"drop", dragHot},
        {L"help", helpInDialog},
    };

    const auto refreshWithoutNodes = [&] {
        cache->DeleteInstance(&InstanceOf(*cache, L"Test", 1));
        view->UpdateBranch(nullptr);
    };
    const auto reopen = [&] {
        cache = MakeCache(kArchiveBody);
        Open();
    };
    // `view` is null before Close begins, so what happens during Close already finds it gone.
    const auto release = [&] { std::exchange(view, nullptr)->Close(); };

    for (const std::function<void()>& answer : {std::function<void()>(refreshWithoutNodes), {reopen}, {release}})
    {
        for (const auto& [report, action] : actions)
        {
            SCOPED_TRACE(testing::PrintToString(Exact(report)));
            // Silences the answer of the round before while the new view is set up; the focus
            // reports of the setup would trigger it.
            host.onReport = nullptr;
            MakeView();
            view->ToggleMetaInfo();
            // Brings a fresh cache, as the round before may have deleted a test from the old one.
            reopen();
            Expand(L"Test/Brake/children");
            ClickItem(L"Test/Brake/children/Cold");

            bool answered = false;
            host.onReport = [&](std::wstring_view name) {
                // `answered` is set before the answer runs, so reports that the answer itself
                // causes do not start it again.
                if (name == report && !std::exchange(answered, true))
                    answer();
            };
            // Watches without owning: after `release` no one may still hold the view, and after
            // the other answers it must live on.
            const std::weak_ptr<CViewConnect> watched = view;
            action();
            // Lets posted messages arrive, since they too may meet a view that has changed or
            // gone.
            PumpMessages();
            EXPECT_TRUE(answered);
            EXPECT_EQ(watched.expired(), !view);
            EXPECT_TRUE(!view || view->IsConnected());
        }
    }
    // The handler refers to variables of the loop, which are gone by the time the fixture is torn
    // down.
    host.onReport = nullptr;
}

TEST_F(ViewHost, ThePropertiesShowA64BitIntegerInAllItsDigits)
{
    // The id is 2^53 + 1, which a double would turn into 9007199254740992, and the count is the
    // largest signed 64-bit value. A detour through floating point would show in the digits.
    cache = MakeCache(LR"(
        entity Test { id: int64  name: string  children: ref[] (Measurement) inverse test  count: int64 }
        entity Measurement { id: int64  name: string  test: ref (Test) }
        Test@9007199254740993 { name = Brake  count = 9223372036854775807 })");
    Open();
    Expand(L"");
    const ExpectedMenu menu(L"Properties");
    RightClick(PointOf(L"Brake"));

    auto& grid = static_cast<widgets::Grid&>(*view->GetListController().GetListView().GetPropertyList().GetWnd());
    std::wstring shown;
    // Rows count from 1 up to and including GetRowCount; column 0 has the attribute's name and
    // column 1 its value.
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        shown += *grid.ComposeStyle({row, 0}).value + L"=" + *grid.ComposeStyle({row, 1}).value + L" ";
    EXPECT_EQ(shown, L"id=9007199254740993 name=Brake count=9223372036854775807 ");
    Photograph(L"browser-properties-int64");
}
