#include "support/Input.h"

#include "support/Pump.h"

#include <gtest/gtest.h>
#include <winkit/Painting.h>

#include <algorithm>

namespace
{

/// Input events that enter the queue together, as they must for a control that waits for the release of a button.
///
/// They all carry one time, too long after the previous batch's for a double click: what the system makes of them
/// does not depend on the speed of the machine.
class Batch
{
public:
    Batch& MoveTo(CPoint screen)
    {
        m_pointer = screen;
        return Mouse(MOUSEEVENTF_MOVE);
    }

    Batch& Mouse(DWORD flags, int data = 0)
    {
        INPUT input{INPUT_MOUSE};
        input.mi = {Normalized(m_pointer.x, SM_CXSCREEN), Normalized(m_pointer.y, SM_CYSCREEN),
                    static_cast<DWORD>(data), flags | MOUSEEVENTF_ABSOLUTE, m_time};
        m_inputs.push_back(input);
        return *this;
    }

    Batch& Press(const HeldKeys& keys) { return Keys(keys, 0); }
    Batch& Release(const HeldKeys& keys) { return Keys({keys.rbegin(), keys.rend()}, KEYEVENTF_KEYUP); }

    Batch& Character(wchar_t unit)
    {
        return Key(0, unit, KEYEVENTF_UNICODE).Key(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }

    void Queue()
    {
        if (!m_inputs.empty())
        {
            EXPECT_EQ(SendInput(m_inputs.size(), m_inputs.data(), sizeof(INPUT)), m_inputs.size());
        }
    }

    void Play()
    {
        Queue();
        PumpMessages();
    }

private:
    static DWORD NextTime()
    {
        static DWORD previous = 0;
        previous = std::max<DWORD>(GetTickCount(), previous + GetDoubleClickTime() + 1);
        return previous;
    }

    /// The middle of a pixel, on the scale of 65536 that absolute coordinates have.
    static LONG Normalized(LONG pixel, int screenMetric)
    {
        return (pixel * 65536 + 32768) / GetSystemMetrics(screenMetric);
    }

    Batch& Keys(const HeldKeys& keys, DWORD flags)
    {
        for (const WORD key : keys)
        {
            const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
            Key(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), extended ? flags | KEYEVENTF_EXTENDEDKEY : flags);
        }
        return *this;
    }

    Batch& Key(WORD key, WORD scanCode, DWORD flags)
    {
        INPUT input{INPUT_KEYBOARD};
        input.ki = {key, scanCode, flags};
        m_inputs.push_back(input);
        return *this;
    }

    DWORD m_time = NextTime();
    CPoint m_pointer;
    std::vector<INPUT> m_inputs;
};

/// Moves the pointer and waits for the display to have seen that. When the pointer enters a top-level window, Wine
/// takes the state of Shift, Ctrl and Alt from the display, which releases them: they are to be pressed after this.
void QueueSettledMove(CPoint screen)
{
    Batch().MoveTo(screen).Queue();
    GetPixel(CClientDC(nullptr), 0, 0);
}

HeldKeys ReleasedAmong(HeldKeys keys)
{
    std::erase_if(keys, [](WORD key) { return GetAsyncKeyState(key) < 0; });
    return keys;
}

/// Plays one step each time the thread is idle, which it also is inside the loop of a drag.
void PlayWhenIdle(const std::vector<std::function<void()>>& steps)
{
    std::size_t next = 0;
    bool playing = false;
    const IdleTimer timer([&] {
        if (playing || next == steps.size())
            return;
        playing = true;
        steps[next++]();
        playing = false;
    });
    EXPECT_TRUE(PumpUntil([&] { return next == steps.size(); }));
    PumpMessages();
}

/// The held keys stay down until the input has been handled, for code that asks for their physical state.
void ClickWith(CPoint screen, const HeldKeys& held, DWORD down, DWORD up, int count)
{
    MoveMouse(screen);
    Batch batch;
    batch.Press(held).MoveTo(screen);
    for (int click = 0; click < count; ++click)
        batch.Mouse(down).Mouse(up);
    batch.Play();
    Batch().Release(held).Play();
}

} // namespace

CPoint ScreenPoint(HWND window, CPoint client)
{
    ClientToScreen(window, &client);
    return client;
}

CPoint CenterOf(HWND window)
{
    CRect rect;
    EXPECT_TRUE(GetWindowRect(window, &rect)) << "There is no such window.";
    return rect.Center();
}

void MoveMouse(CPoint screen)
{
    PumpMessages();
    QueueSettledMove(screen);
    PumpMessages();
}

void Click(CPoint screen, const HeldKeys& held)
{
    ClickWith(screen, held, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1);
}

void DoubleClick(CPoint screen, const HeldKeys& held)
{
    ClickWith(screen, held, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 2);
}

void RightClick(CPoint screen, const HeldKeys& held)
{
    ClickWith(screen, held, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1);
}

void QueueClick(CPoint screen)
{
    Batch().MoveTo(screen).Mouse(MOUSEEVENTF_LEFTDOWN).Mouse(MOUSEEVENTF_LEFTUP).Queue();
}

void QueueKey(WORD key, const HeldKeys& held)
{
    Batch().Press(held).Press({key}).Release({key}).Release(held).Queue();
}

void TurnWheel(CPoint screen, int notches)
{
    MoveMouse(screen);
    Batch().MoveTo(screen).Mouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA).Play();
}

void Drag(CPoint from, CPoint to, const HeldKeys& held, const std::function<void()>& beforeDrop)
{
    // `DragDetect` runs no timers, so the move that starts the drag comes with the press.
    constexpr LONG kStart = 10;
    const CSize way = to - from;
    const CPoint start = from + CSize(std::clamp(way.cx, -kStart, kStart), std::clamp(way.cy, -kStart, kStart));
    const CPoint halfway = start + CSize((to.x - start.x) / 2, (to.y - start.y) / 2);

    MoveMouse(from);
    PlayWhenIdle({
        [&] { Batch().Press(held).MoveTo(from).Mouse(MOUSEEVENTF_LEFTDOWN).MoveTo(start).Queue(); },
        [&] { Batch().MoveTo(halfway).Queue(); },
        [&] { QueueSettledMove(to); },
        [&] { Batch().Press(ReleasedAmong(held)).MoveTo(to).Queue(); },
        [&] { beforeDrop ? beforeDrop() : void(); },
        [&] { Batch().MoveTo(to).Mouse(MOUSEEVENTF_LEFTUP).Queue(); },
        [&] { Batch().Release(held).Queue(); },
    });
}

void PressKey(WORD key, const HeldKeys& held)
{
    PumpMessages();
    Batch().Press(held).Press({key}).Release({key}).Play();
    Batch().Release(held).Play();
}

void TypeText(std::wstring_view text)
{
    for (const wchar_t unit : text)
    {
        // The high byte holds the modifiers, 1 being Shift; it is all ones for a character that has no key.
        const SHORT key = VkKeyScanW(unit);
        if (HIBYTE(key) <= 1)
            PressKey(LOBYTE(key), HIBYTE(key) ? HeldKeys{VK_SHIFT} : HeldKeys{});
        else
            Batch().Character(unit).Play();
    }
}
