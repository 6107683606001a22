#pragma once

#include <winkit/SplitterAxis.h>
#include <winkit/View.h>

#include <memory>
#include <optional>
#include <vector>

/// A fixed grid of panes with bars between them that the user drags. A pane is whichever child has the identifier
/// `IdFromRowCol`, so splitters nest, and a pane that is given another parent is left alone until it returns.
class CSplitterWnd : public CWnd
{
public:
    bool CreateStatic(HWND parent, int rows, int columns, UINT id = kFirstPaneId);

    /// Creates a pane, which the splitter owns, and makes `size` the ideal size of its row and column. Null when its
    /// window cannot be created.
    template <class View, class... Arguments>
    View* CreateView(int row, int column, CSize size, Arguments&&... arguments)
    {
        auto view = std::make_unique<View>(std::forward<Arguments>(arguments)...);
        return static_cast<View*>(AddView(row, column, size, std::move(view)));
    }

    static constexpr UINT IdFromRowCol(int row, int column) noexcept
    {
        return kFirstPaneId + row * kMaxColumns + column;
    }

    // The sizes of the last layout.
    int GetRowHeight(int row) const { return m_rows.Size(row); }
    int GetColumnWidth(int column) const { return m_columns.Size(column); }

    // These take effect with the next `RecalcLayout`.
    void SetRowInfo(int row, int idealHeight, int minimumHeight = 0);
    void SetColumnInfo(int column, int idealWidth, int minimumWidth = 0);
    /// Gives all room to the first `count` rows; the panes of the others are hidden.
    void ShowFirstRows(int count) noexcept { m_rows.ShowFirst(count); }

    virtual void RecalcLayout();

protected:
    /// The user has let go of a bar, and the panes are in their new places.
    virtual void OnBarMoved() {}

    const wchar_t* WindowClass() const override;
    void OnSize(UINT type, CSize client) override;
    void OnPaint() override;
    bool OnSetCursor(HWND under, UINT hitTest) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged(HWND next) override;

private:
    static constexpr int kMaxColumns = 16;

    /// A bar, and how far from its leading edge the pointer is.
    struct Grip
    {
        bool betweenRows;
        int bar;
        int offset;
    };

    CWnd* AddView(int row, int column, CSize size, std::unique_ptr<CWnd> view);
    void PlacePane(int row, int column);
    std::optional<Grip> GripAt(CPoint point) const;

    CSplitterAxis m_rows;
    CSplitterAxis m_columns;
    std::optional<Grip> m_dragged;
    std::vector<std::unique_ptr<CWnd>> m_views;
};
