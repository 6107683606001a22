#pragma once

#include "browser/panes/ListController.h"
#include "browser/panes/TreeController.h"

#include <optional>

/// Arranges the two splitters in the view, and keeps the proportions of their panes when the view changes its size.
///
/// While a list is shown, the list controller fills the view and has the tree controller in its left pane. Otherwise it
/// is hidden, and the tree controller is the view's own child.
class CViewLayout
{
public:
    CViewLayout(CWnd& view, CListController& lists, CTreeController& trees) noexcept;

    /// False when a window could not be made.
    bool CreatePanes(CSize size);

    bool IsOneTree() const noexcept { return m_oneTree; }
    /// Takes effect with the next `Arrange`.
    void SetOneTree(bool oneTree) noexcept { m_oneTree = oneTree; }
    /// Nests and shows the splitters as the settings now ask.
    void Arrange();
    /// Fits them to the view's size.
    void Resize();
    /// The splitter that fills the view.
    CWnd& Content() const;

    int GetSplitState() const;
    void SetSplitState(int perMille);
    void RecordRowHeights();
    void RecordColumnWidths();

private:
    /// How two panes share their room. Only the user and the host change it, so passing sizes leave no trace.
    class Proportion
    {
    public:
        /// Two panes without any room say nothing.
        void Record(int first, int second) noexcept;
        int FirstOf(int total) const noexcept;

    private:
        int m_first = 1;
        int m_second = 1;
    };

    bool IsAnyListShown() const;
    int TreesHeight() const;

    CWnd& m_view;
    CListController& m_lists;
    CTreeController& m_trees;
    bool m_ready = false;
    bool m_oneTree = false;
    Proportion m_columns;
    Proportion m_rows;
    /// The share that the host put, which it reads back as it was until the user moves the bar.
    std::optional<int> m_hostSplitState;
};
