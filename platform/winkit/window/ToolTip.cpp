#include <winkit/Mouse.h>
#include <winkit/ToolTip.h>

#include <utility>

bool CToolTipCtrl::Create(const CWnd& tool, TextSource source)
{
    m_tool = tool.Handle();
    m_source = std::move(source);
    if (!CWnd::Create({.parent = m_tool, .style = WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, .exStyle = WS_EX_TOPMOST}))
        return false;

    TTTOOLINFOW description{};
    description.cbSize = TTTOOLINFOW_V2_SIZE; // The size that every version of the control accepts.
    // TTF_SUBCLASS would slow down every message to the tool, and leave its records behind when the tool is destroyed.
    description.uFlags = TTF_IDISHWND;
    description.hwnd = m_tool;
    description.uId = reinterpret_cast<UINT_PTR>(m_tool);
    description.lpszText = LPSTR_TEXTCALLBACKW;
    return SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&description));
}

void CToolTipCtrl::Relay(UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message < WM_MOUSEFIRST || message > WM_MOUSELAST)
        return;
    MSG event{
        m_tool, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), CPoint::FromLParam(GetMessagePos())};
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&event));
}

void CToolTipCtrl::SetHotPart(LPARAM part) noexcept
{
    if (std::exchange(m_hotPart, part) == part)
        return;
    // Only after this does the control show a tip for the same tool again.
    SendMessage(TTM_ACTIVATE, FALSE);
    SendMessage(TTM_ACTIVATE, TRUE);
}

bool CToolTipCtrl::OnReflectedNotify(NMHDR& header, LRESULT&)
{
    if (header.code != TTN_GETDISPINFOW)
        return false;
    CPoint pointer = PointerPosition();
    ::ScreenToClient(m_tool, &pointer);
    m_text = m_source(pointer);
    reinterpret_cast<NMTTDISPINFOW&>(header).lpszText = m_text.begin();
    return true;
}
