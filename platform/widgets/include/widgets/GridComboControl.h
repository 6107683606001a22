#pragma once

#include <widgets/GridEditor.h>

namespace widgets
{

/// The tabbed combo box: a cell whose value is picked from its style's `choices`, which are listed in columns.
class GridComboControl : public GridEditor
{
public:
    /// `windowId` is the control identifier of the combo box window.
    GridComboControl(Grid& grid, UINT windowId) : GridEditor(grid), m_windowId(windowId) {}

protected:
    bool CreateEditor(const CRect& rect) override;
    std::wstring GetValue() const override;

    const wchar_t* WindowClass() const override { return WC_COMBOBOXW; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT key) override;

private:
    /// The width of the whole list.
    int MeasureColumns();
    void DrawChoice(const DRAWITEMSTRUCT& item) const;

    UINT m_windowId;
    std::vector<int> m_tabStops;
};

} // namespace widgets
