#pragma once

#include "browser/query/ExpandableListCtrl.h"
#include "resources/browser/Images.h"

#include <optional>

/// The left list of a filter frame. Its dialog decides whether the selection may move.
class CFilterEntityList : public CExpandableListCtrl
{
public:
    /// The state image of a row: whether it is the entity that the browser lists, and whether the user has set
    /// something for it.
    static int StateImageOf(bool listed, bool inUse) noexcept;

    bool Create(const CRect& rect, HWND parent, UINT id) override;
    void Toggle() override;
    bool IsExpanded() const override;
    int GetRequiredWidth() const override;

protected:
    void CreateEditor(int, int, const CRect&) override {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;

private:
    bool MaySelect(int row);

    /// The data of the row that was last selected, which stays the same when the rows are sorted.
    std::optional<LPARAM> m_accepted;
};
