#pragma once

#include "base/UniqueHandle.h"

#include <winkit/Wnd.h>

#include <vector>

namespace widgets
{

/// A row of tabs above one page, which is the only one shown; the active tab's label is bold. The pages are children
/// of this window that stay their creators'.
class TabWnd : public CWnd
{
public:
    /// Adds a tab at the end, unless the page has one. The first tab becomes active.
    void AddTab(HWND page, const String& label);
    /// Hides the page; a neighbour of an active tab takes over.
    void RemoveTab(HWND page);
    /// Does nothing for a page without a tab.
    void ActivateTab(HWND page);

    HWND ActivePage() const noexcept { return m_active; }

protected:
    const wchar_t* WindowClass() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(const CREATESTRUCTW& creation) override;
    void OnSize(UINT, CSize) override { Arrange(); }
    void OnSetFont(HFONT font) override;
    void OnSetFocus(HWND previous) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    class Strip : public CWnd
    {
        const wchar_t* WindowClass() const override { return WC_TABCONTROLW; }
    };

    struct Tab
    {
        HWND page;
        String label;
    };

    static constexpr int kNoTab = -1;

    int IndexOf(HWND page) const noexcept;
    void Arrange() noexcept;
    void DrawTab(const DRAWITEMSTRUCT& request) const;

    std::vector<Tab> m_tabs;
    HWND m_active = nullptr;
    UniqueFont m_boldFont;
    Strip m_strip;
};

} // namespace widgets
