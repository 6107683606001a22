// The example host, run as a program of its own and used through its menu, as its user would.

#include "base/UniqueHandle.h"
#include "main/Paths.h"
#include "support/Input.h"
#include "support/Pump.h"
#include "support/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr wchar_t kTitle[] = L"ORV example host";

/// For a wait that ran out.
std::string InFront()
{
    const HWND front = GetForegroundWindow();
    char title[128] = "";
    GetWindowTextA(front, title, sizeof title);
    return front ? "in front is \"" + std::string(title) + "\"" : "no window is in front";
}

/// The program, with its window, until the test ends.
class ExampleHost
{
public:
    ExampleHost()
    {
        String commandLine = FormatString(L"\"%ls\" \"%ls\" \"%ls\"", BinPath(L"example_host.exe").c_str(),
                                          SourcePath(L"examples\\data\\sample.store").c_str(),
                                          SourcePath(L"examples\\data\\sample.browse").c_str());
        STARTUPINFOW startup{.cb = sizeof(startup)};
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, commandLine.begin(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started))
            throw std::runtime_error("The example host cannot be started.");
        m_process.reset(started.hProcess);
        CloseHandle(started.hThread);
        EXPECT_TRUE(PumpUntil([&] { return (m_window = FindWindowW(kTitle, kTitle)) && IsWindowVisible(m_window); }))
            << "The example host showed no window; " << InFront();
    }

    /// Keys go to the window in front, and the system may take a while to bring the host back after its dialog, or
    /// to bring it forward at all: keys pressed before then would be lost.
    void WaitInFront() const
    {
        SetForegroundWindow(m_window);
        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == m_window; }))
            << "The example host did not come to the front; " << InFront();
    }

    ~ExampleHost()
    {
        PostMessageW(m_window, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForSingleObject(m_process.get(), 30000), WAIT_OBJECT_0);
    }

    /// The lines that it has logged, oldest first.
    std::vector<std::wstring> Log() const
    {
        const HWND log = FindWindowExW(m_window, nullptr, L"ListBox", nullptr);
        std::vector<std::wstring> lines(SendMessageW(log, LB_GETCOUNT, 0, 0));
        for (std::size_t row = 0; row < lines.size(); ++row)
        {
            wchar_t line[256]{};
            SendMessageW(log, LB_GETTEXT, row, reinterpret_cast<LPARAM>(line));
            lines[row] = line;
        }
        return lines;
    }

private:
    UniqueKernelHandle m_process;
    HWND m_window = nullptr;
};

TEST(ExampleHostProgram, CountsTheInstancesPicked)
{
    const ExampleHost host;
    const std::pair<WORD, const wchar_t*> picks[] = {
        // Marks one measurement.
        {VK_SPACE, L"1 instance picked"},
        // Selects that one and the next.
        {VK_DOWN, L"2 instances picked"},
    };
    for (const auto& [key, logged] : picks)
    {
        SCOPED_TRACE(testing::Message() << "to log " << testing::PrintToString(std::wstring(logged)));
        const std::size_t before = host.Log().size();
        // The host takes the keys in its own time: each waits for the window that it is meant for. F10 reaches the menu
        // bar where Alt+D would not always: a window that has just come to the front takes the state of Alt from the
        // display, and so may release it between the two keys.
        host.WaitInFront();
        PressKey(VK_F10);
        PressKey('D');
        PressKey('I');
        HWND dialog = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (dialog = FindWindowW(nullptr, L"Pick instances")) != nullptr; }))
            << "The menu opened no \"Pick instances\"; " << InFront();
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == dialog; }))
            << "\"Pick instances\" did not come to the front; " << InFront();

        // From the root past "Event" to "Test", and down to its first measurement.
        for (const WORD step :
             {VK_HOME, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN})
            PressKey(step);
        PressKey(key, key == VK_DOWN ? HeldKeys{VK_SHIFT} : HeldKeys{});
        PressKey(VK_RETURN);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }));

        // The controls log their events too.
        std::wstring outcome;
        EXPECT_TRUE(PumpUntil([&] {
            const std::vector<std::wstring> lines = host.Log();
            for (std::size_t row = before; row < lines.size() && outcome.empty(); ++row)
            {
                if (lines[row].ends_with(L"picked"))
                    outcome = lines[row];
            }
            return !outcome.empty();
        }));
        EXPECT_EQ(outcome, logged);
        Photograph(key == VK_SPACE ? L"example-host-one-picked" : L"example-host-two-picked");
    }
}

} // namespace
