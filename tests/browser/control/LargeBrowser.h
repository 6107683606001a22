#pragma once

#include "browser/control/HostedBrowser.h"
#include "browser/query/DialogUser.h"

#include <span>

/// A generated store with one entity, "Run", whose names and speeds come in no order. It is the same in every run.
class LargeStore
{
public:
    explicit LargeStore(int count);

    int Count() const { return static_cast<int>(m_names.size()); }
    IUnknown* Object() const { return m_store.get(); }
    /// In the store's order.
    std::span<const std::wstring> Names() const { return m_names; }
    /// The first `count` of them, as a tree that sorts shows them.
    std::vector<std::wstring> SortedNames(int count) const;
    std::vector<std::wstring> SortedNames() const { return SortedNames(Count()); }

private:
    std::vector<std::wstring> m_names;
    ComPtr<IRuntimeStore> m_store;
};

/// The hosted control, worked with the mouse and the keyboard over a `LargeStore`. Its trees show the root, the entity
/// below it, and the runs below that, which can be selected and marked. The lists have four columns.
///
/// Each action returns when the windows have been painted.
class LargeBrowser : public HostedBrowser
{
public:
    static constexpr int kAllAtOnce = 0;
    static constexpr int kRowsAboveRuns = 2;
    static constexpr int kListColumns = 4;
    static constexpr int kSpeedColumn = 1;

    /// What the host has been told. Recording each event would cost more than firing it.
    struct EventCounts
    {
        int selectionChanged = 0;
        int markingChanged = 0;
    };

    explicit LargeBrowser(int pageSize = kAllAtOnce);

    /// Opens the store and expands the root in both trees.
    void OpenRoot(const LargeStore& large);
    /// Expands the entity in both trees.
    void ExpandRuns();
    /// Clicks the entity's check box.
    void ToggleAllMarks();
    /// Leaves the first run selected, and the keyboard in the tree.
    void GoToFirstRun(Pane tree = Pane::UpperTree);
    /// The row of the upper tree, which must be in view, on the screen.
    CPoint ScrolledLabelOf(int row) const;

    /// These two need more rows than the tree has room for.
    int CountTreeRows(Pane tree = Pane::UpperTree) const { return ScrollState(tree).nMax + 1; }
    SCROLLINFO ScrollState(Pane tree = Pane::UpperTree) const;
    /// The list whose tab is in front.
    SeenList List() const { return SeenList(WindowOf(Pane::AttributeList)); }
    std::vector<std::wstring> ListColumn(int column) const;
    /// The names of a tree's runs from top to bottom, found by selecting them all. Nothing may be marked.
    std::vector<std::wstring> ReadTree(Pane tree);

    EventCounts events;

private:
    const TemporaryFile m_runsFile;
    EventConnection m_connection;
};

/// A click that takes no more than the control needs for it, as the pointer is not moved there first.
void ClickAtOnce(CPoint screen);
