#pragma once

#include <winkit/Wnd.h>

#include <functional>

/// A tool tip for a window whose parts, such as the cells of a list, have texts of their own.
class CToolTipCtrl : public CWnd
{
public:
    /// The text for a point of the tool's client area; an empty one shows no tip.
    using TextSource = std::function<String(CPoint)>;

    bool Create(const CWnd& tool, TextSource source);
    /// To be given the tool's messages, of which it takes those of the mouse.
    void Relay(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    /// To be called when the pointer moves over the tool, with any number that tells its parts apart: the tip of one
    /// part goes away when the pointer reaches another.
    void SetHotPart(LPARAM part) noexcept;

protected:
    const wchar_t* WindowClass() const override { return TOOLTIPS_CLASSW; }
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;

private:
    HWND m_tool = nullptr;
    TextSource m_source;
    String m_text; // The control reads it after the notification has returned.
    LPARAM m_hotPart = -1;
};
