#include <gtest/gtest.h>
#include <widgets/TreeModel.h>

#include <list>
#include <random>

using widgets::TreeItem;
using widgets::TreeModel;

namespace
{

/// The obvious tree, to compare the model with.
struct PlainItem
{
    TreeItem item;
    PlainItem* parent = nullptr;
    bool expanded = false;
    bool selected = false;
    std::list<PlainItem> children = {};
};

void Flatten(PlainItem& parent, bool onlyRows, std::vector<PlainItem*>& items)
{
    for (PlainItem& child : parent.children)
    {
        items.push_back(&child);
        if (child.expanded || !onlyRows)
            Flatten(child, onlyRows, items);
    }
}

std::vector<PlainItem*> Flatten(PlainItem& top, bool onlyRows)
{
    std::vector<PlainItem*> items;
    Flatten(top, onlyRows, items);
    return items;
}

void ExpectSame(const TreeModel& model, PlainItem& top)
{
    const std::vector<PlainItem*> rows = Flatten(top, true);
    ASSERT_EQ(model.RowCount(), std::ssize(rows));

    std::vector<TreeItem> selected;
    TreeItem next = model.FirstChild({});
    for (const PlainItem* plain : Flatten(top, false))
    {
        ASSERT_EQ(next, plain->item);
        ASSERT_EQ(model.Data(next), plain);
        ASSERT_EQ(model.Parent(next), plain->parent->item);

        const int row = static_cast<int>(std::ranges::find(rows, plain) - rows.begin());
        ASSERT_EQ(model.RowOf(next), row < std::ssize(rows) ? row : TreeModel::kNoRow);
        ASSERT_EQ(model.ItemAt(row), row < std::ssize(rows) ? next : TreeItem());
        if (plain->selected)
            selected.push_back(next);
        next = model.Next(next);
    }
    ASSERT_FALSE(next);
    ASSERT_EQ(model.SelectedItems(), selected);
}

} // namespace

TEST(TreeModel, AgreesWithAPlainTreeThroughRandomChanges)
{
    std::mt19937 random(7);
    TreeModel model;
    PlainItem top;
    for (int step = 0; step < 3000; ++step)
    {
        const std::vector<PlainItem*> all = Flatten(top, false);
        PlainItem& some = all.empty() ? top : *all[random() % all.size()];
        const unsigned action = all.empty() ? 0 : random() % 12;
        if (action < 6)
        {
            PlainItem& parent = action < 2 ? some : *some.parent;
            const auto before = std::next(parent.children.begin(), random() % (parent.children.size() + 1));
            PlainItem& added = *parent.children.insert(before, PlainItem{.parent = &parent});
            added.item = model.Insert(parent.item, before == parent.children.end() ? TreeItem() : before->item, &added);
        }
        else if (action < 9)
            model.SetExpanded(some.item, some.expanded = action < 8);
        else if (action < 11)
            model.SetSelected(some.item, some.selected = !some.selected);
        else
        {
            model.Remove(some.item);
            some.parent->children.remove_if([&](const PlainItem& child) { return &child == &some; });
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSame(model, top)) << "step " << step;
    }
}

TEST(TreeModel, HandlesOfRemovedItemsStayHarmless)
{
    TreeModel model;
    const TreeItem cleared = model.Insert({}, {}, nullptr);
    model.Clear();
    const TreeItem removed = model.Insert({}, {}, nullptr);
    const TreeItem removedChild = model.Insert(removed, {}, nullptr);
    model.Remove(removed);

    // These take the same storage again.
    model.Insert({}, {}, &model);
    model.Insert({}, {}, &model);
    for (const TreeItem stale : {cleared, removed, removedChild})
    {
        EXPECT_FALSE(model.Contains(stale));
        EXPECT_FALSE(model.Insert(stale, {}, nullptr));
        EXPECT_EQ(model.Data(stale), nullptr);
        EXPECT_EQ(model.RowOf(stale), TreeModel::kNoRow);
        model.SetSelected(stale, true);
        model.Remove(stale);
    }
    EXPECT_EQ(model.RowCount(), 2);
    EXPECT_EQ(model.SelectedCount(), 0);
}

TEST(TreeModel, StaysBalancedWhenFilledInOrder)
{
    std::vector<int> numbers(200'000);
    TreeModel model;
    for (int& number : numbers)
        model.Insert({}, {}, &number);

    for (const int row : {0, 77'777, 199'999})
    {
        int tests = 0;
        const TreeItem found = model.FindChild({}, [&](const void* data) {
            ++tests;
            return data >= &numbers[row];
        });
        EXPECT_EQ(model.RowOf(found), row);
        EXPECT_LT(tests, 60);
    }
}

TEST(TreeModel, TakesAnyDepth)
{
    constexpr int kDepth = 5000;
    TreeModel model;
    TreeItem deepest;
    for (int level = 0; level < kDepth; ++level)
    {
        deepest = model.Insert(deepest, {}, nullptr);
        model.SetExpanded(deepest, true);
    }
    model.SetSelected(deepest, true);

    EXPECT_EQ(model.RowOf(deepest), kDepth - 1);
    EXPECT_EQ(model.SelectedItems(), std::vector{deepest});
    model.Remove(model.FirstChild({}));
    EXPECT_TRUE(model.IsEmpty());
    EXPECT_FALSE(model.Contains(deepest));
}
