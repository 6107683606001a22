#include "main/MessageBoxes.h"

#include <algorithm>
#include <vector>

namespace
{

/// As often as the expected popups look for theirs.
constexpr UINT kPollMs = 10;

MessageBoxClaim g_claim = nullptr;
int g_answeredByTheTest = 0;
/// The boxes reported and cancelled in the running test, which stay on screen until their loop reads the cancel.
std::vector<HWND> g_cancelled;

std::wstring TextOf(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

BOOL CALLBACK Inspect(HWND window, LPARAM) noexcept
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) || !IsMessageBox(window) ||
        (g_claim && g_claim(window)) || std::ranges::find(g_cancelled, window) != g_cancelled.end())
        return TRUE;

    g_cancelled.push_back(window);
    ADD_FAILURE() << "A message box appeared that the test does not expect, captioned \"" << TextOf(window)
                  << "\": " << MessageBoxText(window);
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) noexcept
{
    // A modal loop of the system runs this too, since it dispatches the thread's timers. A box of another thread of
    // the test's waits as long.
    if (g_answeredByTheTest == 0)
        EnumWindows(&Inspect, 0);
}

class UnexpectedMessageBoxGuard : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        g_cancelled.clear();
        m_timer = SetTimer(nullptr, 0, kPollMs, &Look);
    }

    void OnTestEnd(const testing::TestInfo&) override { KillTimer(nullptr, m_timer); }

private:
    UINT_PTR m_timer = 0;
};

} // namespace

bool IsMessageBox(HWND window)
{
    wchar_t className[16] = L"";
    GetClassNameW(window, className, std::size(className));
    HMODULE home = nullptr;
    return std::wstring_view(className) == L"#32770" &&
           GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(GetWindowLongPtrW(window, DWLP_DLGPROC)), &home) &&
           home == GetModuleHandleW(L"user32.dll");
}

std::wstring MessageBoxText(HWND box)
{
    std::wstring text;
    for (HWND label = nullptr; (label = FindWindowExW(box, label, L"Static", nullptr));)
    {
        if ((GetWindowLongW(label, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            text += TextOf(label);
    }
    return text;
}

void SetMessageBoxClaim(MessageBoxClaim claim) noexcept
{
    g_claim = claim;
}

MessageBoxesAnsweredByTheTest::MessageBoxesAnsweredByTheTest() noexcept
{
    ++g_answeredByTheTest;
}

MessageBoxesAnsweredByTheTest::~MessageBoxesAnsweredByTheTest()
{
    --g_answeredByTheTest;
}

testing::TestEventListener* NewUnexpectedMessageBoxGuard()
{
    return new UnexpectedMessageBoxGuard;
}
