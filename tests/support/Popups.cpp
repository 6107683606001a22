/*
 * Answers popups from inside the very loop that blocks the test. Each expectation enters a shared
 * list and polls on an idle timer of its own. A poll without a popup enumerates the thread's
 * windows and hands each new one to the oldest expectation that matches it, which need not be the
 * one polling. The expectation that got the popup answers it once, at its own poll. The helpers at
 * the end drive the controls of a dialog, mostly through real input.
 */
#include "support/Popups.h"

#include "base/ScopeExit.h"
#include "main/MessageBoxes.h"
#include "main/Text.h"
#include "support/Input.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <dlgs.h>

#include <algorithm>

namespace
{

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kMenuClass[] = L"#32768";

/// The living expectations, oldest first.
std::vector<ExpectedPopup*> g_expectations;

ExpectedMenu::Item ReadMenuItem(HMENU menu, int position)
{
    wchar_t label[256]{};
    GetMenuStringW(menu, position, label, std::size(label), MF_BYPOSITION);
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    // A separator has no label, so the buffer stays empty and the text becomes "-". Grayed and
    // disabled both count as not enabled.
    return {*label ? Exact(WithoutMnemonic(label)) : L"-", GetMenuItemID(menu, position),
            !(state & (MF_GRAYED | MF_DISABLED)), (state & MF_CHECKED) != 0};
}

} // namespace

ExpectedPopup::ExpectedPopup(String description) : m_description(std::move(description)), m_timer([this] { Poll(); })
{
    g_expectations.push_back(this);
    // A message box that no expectation awaits or answers fails the test.
    SetMessageBoxClaim(&Claims);
}

ExpectedPopup::~ExpectedPopup()
{
    // Leaves the list before the check, so that no later enumeration or claim reaches a destroyed
    // expectation.
    std::erase(g_expectations, this);
    EXPECT_TRUE(m_optional || Appeared()) << "Expected " << m_description.c_str() << ", but none appeared.";
}

BOOL CALLBACK ExpectedPopup::Offer(HWND window, LPARAM) noexcept
{
    const auto isAnswering = [&](const ExpectedPopup* expected) { return expected->m_popup == window; };
    // A dialog is disabled while a modal one is open above it, so only the window that can take
    // input is offered. A popup that already has an expectation is skipped, or a second
    // expectation of the same kind would take it too.
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || std::ranges::any_of(g_expectations, isAnswering))
        return TRUE;

    const auto awaits = [&](const ExpectedPopup* expected) { return !expected->m_popup && expected->Matches(window); };
    if (const auto first = std::ranges::find_if(g_expectations, awaits); first != g_expectations.end())
        (*first)->m_popup = window;
    // TRUE keeps the enumeration going, so one pass can hand several popups to several
    // expectations.
    return TRUE;
}

bool ExpectedPopup::Claims(HWND box)
{
    return std::ranges::any_of(g_expectations, [&](const ExpectedPopup* expected) {
        // An expectation that has its popup claims just that one, even if it would match the new
        // box. One still waiting claims by matching, because a box may ask before the timer has
        // offered it.
        return expected->m_popup ? expected->m_popup == box : expected->Matches(box);
    });
}

void ExpectedPopup::Poll()
{
    if (!m_popup)
        EnumThreadWindows(GetCurrentThreadId(), &Offer, 0);

    if (m_popup && !m_started)
    {
        // Set before the answer, which may pump messages and so bring the timer back here; without
        // it the popup would be answered a second time.
        m_started = true;
        // Runs even if the answer throws. As long as the answer is still under way, the branch
        // below cannot cancel the popup under it.
        const ScopeExit done([this] { m_answered = true; });
        ExpectUnbrokenControlParents(m_popup);
        Answer(m_popup);
    }
    else if (m_answered && testing::Test::HasFailure() && IsWindow(m_popup))
    {
        // An answer that gave up half way must not leave the test waiting.
        EndMenu();
        // Posted again at each poll until the window is gone.
        PostMessageW(m_popup, WM_COMMAND, IDCANCEL, 0);
    }
}

ExpectedDialog::ExpectedDialog(const String& title, std::function<void(HWND)> use)
    : ExpectedPopup(L"the dialog \"" + title + L"\""), m_title(title), m_use(std::move(use))
{
}

bool ExpectedDialog::Matches(HWND popup) const
{
    if (WindowClassName(popup) != kDialogClass)
        return false;
    // Message boxes share the class of dialogs, so an empty title has to rule them out explicitly.
    return m_title.empty() ? !IsMessageBox(popup) : WindowText(popup).compare(m_title) == 0;
}

bool ExpectedMessageBox::Matches(HWND popup) const
{
    return IsMessageBox(popup);
}

void ExpectedMessageBox::Answer(HWND popup)
{
    // Caption and text are read before the button is pressed, since the box is gone afterwards.
    m_caption = WindowText(popup).view();
    m_text = MessageBoxText(popup);

    if (!m_photo.empty())
        Photograph(m_photo.c_str());
    const HWND button = GetDlgItem(popup, m_button);
    EXPECT_TRUE(IsWindowVisible(button)) << "No button " << m_button << " under: " << m_text;
    // Posted, not sent, so that this returns before the box closes. If the button was missing, the
    // failure recorded above makes the next poll cancel the box.
    PostMessageW(popup, WM_COMMAND, m_button, reinterpret_cast<LPARAM>(button));
}

std::vector<std::wstring> ExpectedMenu::Texts() const
{
    std::vector<std::wstring> texts;
    for (const Item& item : m_items)
        texts.push_back(item.text);
    return texts;
}

bool ExpectedMenu::Matches(HWND popup) const
{
    return WindowClassName(popup) == kMenuClass;
}

void ExpectedMenu::Answer(HWND popup)
{
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
        m_items.push_back(ReadMenuItem(menu, position));

    const auto chosen = std::ranges::find(m_items, m_choice, &Item::text);
    CRect rect;
    // Every item was read in order, separators included, so the index in m_items is also the menu
    // position: the third entry gives position 2.
    if (chosen != m_items.end() && chosen->enabled && GetMenuItemRect(nullptr, menu, chosen - m_items.begin(), &rect))
        return QueueClick(rect.Center());

    // Passes for an empty choice, which only closes the menu. Any other choice gets here when it
    // is absent, disabled or without a rectangle.
    EXPECT_EQ(m_choice, L"") << "It cannot be chosen from " << testing::PrintToString(Texts());
    EndMenu();
}

void ClickItem(HWND dialog, int id)
{
    const HWND item = GetDlgItem(dialog, id);
    ASSERT_TRUE(IsWindowVisible(item) && IsWindowEnabled(item)) << "Control " << id << " cannot be clicked.";
    Click(CenterOf(item));
}

void TypeInto(HWND dialog, int id, std::wstring_view text)
{
    ClickItem(dialog, id);
    // End, then Shift+Home, selects the whole line wherever the click put the caret, and Delete
    // empties it before the typing starts.
    PressKey(VK_END);
    PressKey(VK_HOME, {VK_SHIFT});
    PressKey(VK_DELETE);
    TypeText(text);
}

std::wstring ItemText(HWND dialog, int id)
{
    return Exact(WindowText(GetDlgItem(dialog, id)));
}

void ChooseFile(HWND fileDialog, const String& path)
{
    // The file name stands in a combo box in some dialogs and in a plain edit field in others; the
    // combo box is tried first.
    const HWND combo = GetDlgItem(fileDialog, cmb13);
    const HWND field = combo ? combo : GetDlgItem(fileDialog, edt1);
    ASSERT_TRUE(field) << "This is no file dialog.";
    SetWindowTextW(field, path.c_str());
    ClickItem(fileDialog, IDOK);
}
