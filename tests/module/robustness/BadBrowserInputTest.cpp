// What the browser's view is given: its store, its browse configuration and its saved states.

#include "base/hv/orv/Api.h"
#include "browser/model/AttributeSelectionNode.h"
#include "browser/view/StateText.h"
#include "browser/view/ViewConnect.h"
#include "main/TempFolder.h"
#include "module/robustness/Reader.h"
#include "module/robustness/Workshop.h"
#include "support/Pump.h"
#include "support/Stores.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <ranges>

namespace
{

// Each entry is written as "#(", a name, its children and "#)", so Measurement 1 lies in Test 1,
// which lies in the root of tree1. ExpansionAndScrollState asserts that the view gives back this
// very string, so a change must keep the form that GetExpansionState writes.
constexpr wchar_t kExpansion[] = L"tree1#(root#(Test 1#(Measurement 1#(groups#)#)#(Measurement 2#)#)"
                                 L"#(Channel 2#(group#(ChannelGroup 1#(measurement#)#(channels#)#)#)#)#)"
                                 L"tree2#(root#(Test 1#)#)";
// The same form as kExpansion, but with a single path for each tree: down to Measurement 2 in
// tree1 and to Channel 1 in tree2.
constexpr wchar_t kScroll[] = L"tree1#(root#(Test 1#(Measurement 2#)#)#)tree2#(root#(Channel 1#)#)";

/// Putting a state into effect takes many times as long as reading it, so fewer of them go that far.
constexpr int kAppliedStates = 400;

// Drops whatever it is told, so that ReadTNBUserSettings can be run for its parsing alone, with no
// view to apply the values to.
struct IgnoredSettings final : IUserSettingsClient
{
    void SetAttributeListColumns(const ListColumns&) override {}
    void SetSearchListColumns(const ListColumns&) override {}
    void SetScrollState(const String&) override {}
    void SetMaxData(int) override {}
    void SetMaxDataActive(bool) override {}
    void SetShowTypeInfo(bool) override {}
    void SetShowValueInfo(bool) override {}
    void SetShowMetaInfo(bool) override {}
    void SetSplitState(int) override {}
    void SetExpansionState(const String&) override {}
    void SetFilterFileName(const String&) override {}
    void SetFilterActive(bool) override {}
};

// Shows the workshop store in a real window. Members are built in the order of declaration, so the
// folder comes before the paths made from it and the cache before the store that wraps it.
class BrowserInput : public testing::Test
{
protected:
    BrowserInput()
    {
        porvInit();
        WriteBytes(m_browseFile, ToBytes(kWorkshopBrowse));
        WriteBytes(m_filterFile, ToBytes(kWorkshopFilters));
        // These checks are EXPECT because the fatal ASSERT macros return from the function and
        // cannot be used in a constructor. The browse file is written and the cache filled before
        // OpenStore, which is given both.
        EXPECT_EQ(m_cache->LoadText(kWorkshopStore), DataCache::eOkDa);
        m_view->Attach(m_window.Handle(), {640, 480});
        EXPECT_EQ(m_view->OpenStore(m_store.get(), m_browseFile), eBrowserOk);
    }

    ~BrowserInput() override
    {
        // The view is closed by hand because m_view itself is destroyed only after this body, when
        // porvCleanup has already run.
        m_view->Close();
        porvCleanup();
    }

    /// Opens the first branches, and marks and selects what is in them.
    void Browse(CBrowseNode& node, int levels = 4)
    {
        m_view->MarkElement(&node);
        m_view->SelectElement(&node);
        // Nodes at level 0 are still marked and selected, but not expanded. With 4 levels and two
        // children each, a call visits at most 1 + 2 + 4 + 8 + 16 = 31 nodes.
        if (levels == 0 || !node.HasItems())
            return;
        m_view->GetTreeController().ExpandNode(node.record.get(), Pane::UpperTree);
        // The pointers are copied after the node is expanded, so the loop runs over a fixed list
        // even if work on deeper nodes changes the node's own.
        const std::vector<CBrowseNode*> children(node.GetChildren().begin(), node.GetChildren().end());
        for (CBrowseNode* child : children | std::views::take(2))
            Browse(*child, levels - 1);
    }

    bool UseView()
    {
        // The root is dereferenced below, so a view without a connection has to end here, as an
        // input that was not accepted.
        if (!m_view->IsConnected())
            return false;
        Browse(*m_view->GetRoot());
        m_view->GetUserSettings();
        m_view->GetConfig()->BuildAttributeSelection();
        PaintNowAndThen();
        return true;
    }

    /// Painting takes longer than all the rest.
    void PaintNowAndThen()
    {
        // The count is raised before the test, so messages are pumped on the 10th, 20th and 30th
        // use, and not on the first.
        if (++m_uses % 10 == 0)
            PumpMessages();
    }

    /// No setting may change the store.
    void ExpectStoreUntouchedBy(const Reader& reader)
    {
        // The revision is compared once, after all inputs, so a failure says that one of them
        // changed the store but not which.
        const std::uint64_t revision = m_cache->GetRevision();
        FeedMutations(reader);
        EXPECT_EQ(m_cache->GetRevision(), revision);
    }

    const TempFolder m_folder;
    const String m_browseFile = m_folder.Path(L"workshop.browse");
    const String m_filterFile = m_folder.Path(L"workshop.tsf");
    const ComPtr<ToStructureDa> m_cache = MakeObject<ToStructureDa>();
    const ComPtr<IRuntimeStore> m_store = MakeStore(m_cache);
    TestWindow m_window;
    const std::shared_ptr<CViewConnect> m_view = std::make_shared<CViewConnect>(CreateTNBConfig());

private:
    int m_uses = 0;
};

using BadBrowsedFiles = BrowserInput;
using BadBrowserStates = BrowserInput;

TEST_F(BadBrowsedFiles, BrowseConfiguration)
{
    const auto read = [&](std::wstring_view input) {
        WriteBytes(m_browseFile, ToBytes(input));
        // UseView runs only if the file was opened, and the input counts as accepted only if both
        // succeed.
        return m_view->OpenConfigFile(m_browseFile, true) == eBrowserOk && UseView();
    };
    ExpectStoreUntouchedBy({"BrowseConfiguration", {kWorkshopBrowse}, read, {}, 2000});
}

TEST_F(BadBrowsedFiles, StoreThatChangesWhileItIsShown)
{
    // The input here is the store itself, so its revision is bound to change and
    // ExpectStoreUntouchedBy would not fit. The view is updated only after a load that worked.
    const auto read = [&](std::wstring_view input) {
        if (m_cache->LoadText(input) != DataCache::eOkDa)
            return false;
        m_view->UpdateBranch(nullptr);
        return UseView();
    };
    FeedMutations({"Store", {kWorkshopStore}, read, {}, 2000});
}

TEST_F(BadBrowserStates, ExpansionAndScrollState)
{
    // The unchanged state must come back letter for letter first. If it does not, the assertion
    // ends the test before any mutation is tried.
    m_view->SetExpansionState(kExpansion);
    ASSERT_EQ(m_view->GetExpansionState(), kExpansion);

    const auto read = [&](std::wstring_view input) {
        // Both setters get the same input, so a mutated expansion state is also tried as a scroll
        // state and the other way round.
        m_view->SetExpansionState(String(input));
        m_view->SetScrollState(String(input));
        PaintNowAndThen();
        return !m_view->GetExpansionState().empty() && !m_view->GetScrollState().empty();
    };
    ExpectStoreUntouchedBy({"TreeState", {kExpansion, kScroll}, read, {}, kAppliedStates});

    // The syntax is read again without a view, which leaves out the cost of applying and painting.
    const auto readOnly = [](std::wstring_view input) { return !ReadStateEntries(input, Pane::LowerTree).empty(); };
    FeedMutations({"TreeStateSyntax", {kExpansion, kScroll}, readOnly});
}

TEST_F(BadBrowserStates, Columns)
{
    UseView();
    CProperties columns;
    // The sample is what the list controller itself writes once the view has been used, so it
    // follows the format without a copy kept here.
    m_view->GetListController().SaveColumnSettings(columns);
    const auto read = [&](std::wstring_view input) {
        columns.SetText(String(input));
        const int status = m_view->GetListController().LoadColumnSettings(columns);
        PaintNowAndThen();
        m_view->GetListController().SaveColumnSettings(columns);
        return status == eBrowserOk;
    };
    ExpectStoreUntouchedBy({"Columns", {columns.GetText().c_str()}, read, {}, kAppliedStates});
}

TEST_F(BadBrowserStates, UserSettings)
{
    m_view->SetExpansionState(kExpansion);
    m_view->SetScrollState(kScroll);
    m_view->SetFilterFileName(m_filterFile);
    // Taken after the three setters above, so that the sample holds an expansion state, a scroll
    // state and a filter file for the mutations to hit.
    const std::wstring sample = m_view->GetUserSettings().c_str();

    const auto read = [&](std::wstring_view input) {
        const int status = m_view->SetUserSettings(String(input));
        PaintNowAndThen();
        // Checked for refused inputs too: whatever was passed in, the view must still be able to
        // give its settings.
        EXPECT_FALSE(m_view->GetUserSettings().empty());
        return status == eBrowserOk;
    };
    ExpectStoreUntouchedBy({"UserSettings", {sample}, read, {}, kAppliedStates});

    IgnoredSettings nobody;
    const auto readOnly = [&](std::wstring_view input) {
        return SUCCEEDED(ReadTNBUserSettings(String(input), &nobody));
    };
    FeedMutations({"UserSettingsSyntax", {sample}, readOnly, {}, 2000});
}

} // namespace
