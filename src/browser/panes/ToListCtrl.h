#pragma once

#include "base/com/ComPtr.h"
#include "browser/panes/ListTable.h"
#include "framework/gui/MessageNesting.h"

#include <winkit/ListCtrl.h>

#include <functional>
#include <optional>

struct IMenuPointImpl;
struct IMenuPointsImpl;

/// A virtual report list over a `CListTable`, which sorts by the type of a clicked column and has a context menu of
/// menu points. Behind the table's columns stands an empty one that fills the header.
///
/// Changes of the table reach the window just before its next message, however many there were.
class ToListCtrl : public CListCtrl
{
public:
    ToListCtrl();
    ~ToListCtrl() override;

    /// Ties are decided by the columns to the right of it. The selection stays with its rows.
    void SortByColumn(int column, bool descending);

    bool OnCmdMsg(UINT id) override;

protected:
    /// The text of `path` for each of `rows`, some of which may be gaps.
    virtual std::vector<String> ReadCells(const String& path, std::span<const CListTable::Row> rows) = 0;
    /// Fills the empty `points` for a menu on `row`, which may be none, and tells whether it is to be shown.
    virtual bool PrepareContextMenu(IMenuPointsImpl& points, int row) = 0;
    virtual void MenuCommand(IMenuPointImpl& point) = 0;

    CListTable& Table() noexcept { return m_table; }
    const CListTable& Table() const noexcept { return m_table; }
    void TableChanged() noexcept;
    void ClearRows() noexcept;
    /// Runs `action` once the list view has finished with the present message. What may reach the host must wait until
    /// then, since the list view does not survive being emptied or destroyed inside its notifications.
    void Defer(std::function<void()> action) { m_deferred.push_back(std::move(action)); }
    /// The selection is being carried over to other row numbers, which is no change for the user.
    bool IsCatchingUp() const noexcept { return m_catchingUp; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t) override { DefaultThatSelects(false); }
    void OnLButtonDown(UINT keys, CPoint) override { DefaultThatSelects(keys & MK_SHIFT); }
    void OnRButtonDown(UINT, CPoint) override { DefaultThatSelects(false); }
    void OnContextMenu(HWND clicked, CPoint screen) override;
    ListItem GetVirtualItem(int row) override;
    String GetVirtualText(int row, int column) override;

private:
    void CatchUp();
    void ReadMissingCells();
    void ArrangeRows(std::span<const int> rows);
    void RunDeferred();
    void DefaultThatSelects(bool selectsRange);
    int ItemFromPoint(CPoint& screen) const;

    CListTable m_table;
    bool m_stale = false;
    bool m_cleared = false;
    bool m_catchingUp = false;
    CMessageNesting m_nesting;
    /// Held while the user's input may change the state of many rows.
    std::optional<CRedrawLock> m_selectingLock;
    std::vector<std::function<void()>> m_deferred;
    /// The column whose next click sorts descending.
    int m_sortColumn = CListTable::kNone;
    ComPtr<IMenuPointsImpl> m_menuPoints;
};
