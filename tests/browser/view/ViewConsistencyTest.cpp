/*
 * Drives a view through thousands of random actions and checks after each that its parts tell the
 * same story. The test draws a node, a tree and an action, runs it, and calls ExpectAgreement,
 * which compares marks, selection, tree items and attribute rows. Instances are matched by their
 * text, so the names in the cache have to differ.
 */
#include "ViewTest.h"

#include <random>
#include <set>

/// Whatever the user, the host and the store do, the trees, the attribute list and the host's lists must agree.
class ViewConsistency : public ViewTest
{
protected:
    template <class Range>
    auto AnyOf(const Range& range)
    {
        // The range must not be empty, as the remainder by zero is undefined. The element is
        // returned by value, so a temporary range will do.
        return std::data(range)[m_random() % std::size(range)];
    }

    std::vector<CBrowseNode*> NodesInTrees() const
    {
        std::vector<CBrowseNode*> nodes;
        for (auto item = Tree().Items().FirstChild({}); item; item = Tree().Items().Next(item))
            nodes.push_back(Tree().NodeOf(item));
        return nodes;
    }

    void ExpectAgreement() const
    {
        std::set<std::wstring> marked;
        for (int index = 0; index < view->CountMarkedInstances(); ++index)
            ASSERT_TRUE(marked.insert(view->GetMarkedInstance(index)->text).second) << "marked twice";
        std::set<std::wstring> selected;
        for (int index = 0; index < view->CountSelectedInstances(); ++index)
            ASSERT_TRUE(selected.insert(view->GetSelectedInstance(index)->text).second) << "selected twice";

        for (const CBrowseNode* node : NodesInTrees())
        {
            ASSERT_EQ(node->record->hasCheckBox, node->IsMarkable());
            // The mark state is compared only for nodes that can be marked.
            ASSERT_TRUE(!node->IsMarkable() || node->record->markState == node->GetMarkState());
            if (!node->IsInstance())
                continue;
            ASSERT_EQ(node->IsMarked(), marked.contains(node->text));
            for (const Pane tree : kTrees)
                ASSERT_EQ(Tree(tree).Items().IsSelected(node->record->In(tree).item), selected.contains(node->text));
        }

        std::multiset<std::wstring> rows;
        for (int row = 0; row < List(Pane::AttributeList).GetItemCount(); ++row)
            rows.insert(Exact(List(Pane::AttributeList).GetItemText(row)));
        // Merge moves over only the names that `marked` lacks, so an instance both marked and
        // selected is expected in one row: {A, B} and {B, C} give A, B, C. From here on `marked`
        // no longer means the marks alone.
        marked.merge(selected);
        ASSERT_EQ(rows, std::multiset(marked.begin(), marked.end()));
    }

private:
    // Has the default seed, so a failing step comes up again in the next run.
    std::mt19937 m_random;
};

TEST_F(ViewConsistency, HoldsThroughAnyRunOfActions)
{
    AddMeasurements(6);
    Open(kTwoWays, {.pageSize = 3});
    CTreeController& trees = view->GetTreeController();
    ToEntityDa& measurements = *cache->GetEntityByName(L"Measurement");

    CBrowseNode* node = nullptr;
    Pane tree = Pane::UpperTree;
    const auto expand = [&] { trees.ExpandNode(node->record.get(), tree); };
    const auto toggleMark = [&] { trees.ToggleMark(tree, node->record->In(tree).item); };
    // Repeated entries are drawn more often: expanding has three of the 18 places, which keeps
    // enough nodes in the trees. The actions read `node` and `tree` by reference, as set for the
    // current step.
    const std::function<void()> actions[] = {
        expand,
        expand,
        expand,
        toggleMark,
        toggleMark,
        [&] { Tree(tree).Collapse(node->record->In(tree).item); },
        [&] { trees.ShowNode(node->record.get(), tree); },
        [&] { view->UnmarkElement(view->GetMarkedInstance(0)); },
        [&] { view->RemoveFromSelection(view->GetSelectedInstance(0)); },
        [&] { view->ShowInTree(view->GetMarkedInstance(0), tree); },
        [&] { view->UpdateBranch(node); },
        [&] { view->ToggleMetaInfo(); },
        [&] { view->SetSortBehavior(!view->GetSortBehavior()); },
        [&] { view->SetEnableMultipleSelection(!view->GetEnableMultipleSelection()); },
        [&] {
            view->SetMarkType(AnyOf(std::array{L"Measurement", L"aomeasurement", L"Measurement", L"_NO"}));
        },
        [&] { view->ActivateFilter(false); },
        [&] {
            Find(AnyOf(std::array{L"m*", L"*1*", L"Hot"}));
        },
        [&] {
            cache->DeleteInstance(AnyOf(measurements.ListInstances()));
            // Replaces the deleted instance, so the draw from ListInstances never meets an empty
            // range.
            AddMeasurements(1);
            view->UpdateBranch(nullptr);
        },
    };

    // A failed ASSERT leaves only ExpectAgreement, so the loop has to look for failures itself.
    for (int step = 0; step < 4000 && !HasFailure(); ++step)
    {
        SCOPED_TRACE(step);
        // Drawn afresh at each step, because the action before may have deleted the old node.
        node = AnyOf(NodesInTrees());
        tree = AnyOf(kTrees);
        AnyOf(actions)();
        ExpectAgreement();
    }
}
