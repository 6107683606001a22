#pragma once

#include <winkit/Wnd.h>

namespace widgets
{

/// A popup that lays the whole of a cut-off text over its place in a list or tree. Clicks go through it to the owner,
/// and it goes away when the pointer has left the owner.
class ListTip : public CWnd
{
public:
    explicit ListTip(const CWnd& owner) noexcept : m_owner(owner) {}

    /// `textRect` is where the owner would draw the text, in its client coordinates. The tip lies over it, three pixels
    /// wider, moved and cut only as far as the work area of its monitor needs. Nothing shows for an empty text or an
    /// owner without a window.
    bool Show(std::wstring_view text, const CRect& textRect);
    void Hide() noexcept;
    bool IsShown() const noexcept { return m_shown; }

protected:
    const wchar_t* WindowClass() const override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;

private:
    const CWnd& m_owner;
    bool m_shown = false;
};

} // namespace widgets
