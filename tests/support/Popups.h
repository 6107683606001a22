#pragma once

// Answers to the dialogs, message boxes and menus that the code under test opens. Declare the expectation before the
// call that blocks:
//
//     ExpectedMessageBox question(IDYES);
//     manager.Remove();
//     EXPECT_EQ(question.Text(), L"Delete it?");
//
// Each expectation answers one popup, the oldest first, and fails the test if it has met none when its scope ends.

#include "base/hv/qar/StringBase.h"
#include "support/Pump.h"

#include <winkit/Wnd.h>

#include <functional>
#include <string>
#include <vector>

class ExpectedPopup
{
public:
    ExpectedPopup(const ExpectedPopup&) = delete;
    ExpectedPopup& operator=(const ExpectedPopup&) = delete;
    virtual ~ExpectedPopup();

    bool Appeared() const { return m_popup != nullptr; }
    /// For a test that goes on to check that nothing appeared.
    void MayStayAway() { m_optional = true; }

protected:
    explicit ExpectedPopup(String description);

    virtual bool Matches(HWND popup) const = 0;
    virtual void Answer(HWND popup) = 0;

private:
    /// Whether an expectation awaits this message box or answers it.
    static bool Claims(HWND box);
    static BOOL CALLBACK Offer(HWND window, LPARAM) noexcept;
    void Poll();

    String m_description;
    HWND m_popup = nullptr;
    bool m_optional = false;
    bool m_started = false;
    bool m_answered = false;
    IdleTimer m_timer;
};

/// Runs `use` when a dialog with this title is up; an empty title stands for any dialog that is no message box. `use`
/// has to close a modal dialog, unless the test has failed.
class ExpectedDialog : public ExpectedPopup
{
public:
    ExpectedDialog(const String& title, std::function<void(HWND dialog)> use);

private:
    bool Matches(HWND popup) const override;
    void Answer(HWND popup) override { m_use(popup); }

    String m_title;
    std::function<void(HWND)> m_use;
};

/// Reads a message box and presses one of its buttons.
class ExpectedMessageBox : public ExpectedPopup
{
public:
    /// With a `photo` name, photographs the box before answering it.
    explicit ExpectedMessageBox(int button = IDOK, std::wstring photo = {})
        : ExpectedPopup(L"a message box"), m_button(button), m_photo(std::move(photo))
    {
    }

    const std::wstring& Caption() const { return m_caption; }
    const std::wstring& Text() const { return m_text; }

private:
    bool Matches(HWND popup) const override;
    void Answer(HWND popup) override;

    int m_button;
    std::wstring m_photo;
    std::wstring m_caption;
    std::wstring m_text;
};

/// Reads a popup menu and clicks the item with this text, "&" left out; without a text it cancels the menu.
class ExpectedMenu : public ExpectedPopup
{
public:
    struct Item
    {
        /// "-" for a separator.
        std::wstring text;
        UINT id;
        bool enabled;
        bool checked;
    };

    explicit ExpectedMenu(std::wstring choice = {}) : ExpectedPopup(L"a menu"), m_choice(std::move(choice)) {}

    const std::vector<Item>& Items() const { return m_items; }
    std::vector<std::wstring> Texts() const;

private:
    bool Matches(HWND popup) const override;
    void Answer(HWND popup) override;

    std::wstring m_choice;
    std::vector<Item> m_items;
};

/// Clicks a control of a dialog with the mouse; fails the test when the user could not.
void ClickItem(HWND dialog, int id);
/// Replaces the text of an edit field through the keyboard.
void TypeInto(HWND dialog, int id, std::wstring_view text);
std::wstring ItemText(HWND dialog, int id);
/// Answers an open or save dialog of the system.
void ChooseFile(HWND fileDialog, const String& path);
