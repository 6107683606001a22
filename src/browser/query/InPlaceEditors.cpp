#include "browser/query/InPlaceEditors.h"

#include "browser/model/DateTimeText.h"
#include "resources/browser/Ids.h"

#include <winkit/Font.h>
#include <winkit/Resources.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace
{

SYSTEMTIME StartOfToday() noexcept
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, 0, 0, 0, 0};
}

/// The picker refuses a time as a whole when one field is out of its range.
SYSTEMTIME NearestValidTime(const DateTimeFields& fields) noexcept
{
    constexpr int kFirstYear = 1753;
    constexpr int kLastYear = 9999;
    const auto within = [](int value, int lowest, unsigned highest) {
        return static_cast<WORD>(std::clamp<int>(value, lowest, highest));
    };

    SYSTEMTIME time{};
    time.wYear = within(fields.year, kFirstYear, kLastYear);
    time.wMonth = within(fields.month, 1, 12);
    const auto lastOfMonth = std::chrono::year(time.wYear) / time.wMonth / std::chrono::last;
    time.wDay = within(fields.day, 1, static_cast<unsigned>(lastOfMonth.day()));
    time.wHour = within(fields.hour, 0, 23);
    time.wMinute = within(fields.minute, 0, 59);
    time.wSecond = within(fields.second, 0, 59);
    return time;
}

} // namespace

template <class Control>
bool tInPlaceEditor<Control>::Open(const WindowOptions& options)
{
    if (!this->Create(options))
        return false;
    this->SetFont(reinterpret_cast<HFONT>(::SendMessageW(options.parent, WM_GETFONT, 0, 0)));
    this->SetFocus();
    ShowInitialText(m_initialText);
    return true;
}

template <class Control>
void tInPlaceEditor<Control>::EndEdit()
{
    const HWND list = this->GetParent();
    // That ends the edit, and lets the control take in what is half typed.
    if (this->HasFocus())
    {
        ::SetFocus(list);
        return;
    }
    if (std::exchange(m_ended, true))
        return;

    const String text = GetResult();
    NMLVDISPINFOW result{};
    result.hdr = {list, static_cast<UINT_PTR>(this->GetDlgCtrlID()), LVN_ENDLABELEDITW};
    result.item.mask = LVIF_TEXT;
    result.item.iItem = m_row;
    result.item.iSubItem = m_column;
    result.item.pszText = m_cancelled ? nullptr : const_cast<wchar_t*>(text.c_str());
    result.item.cchTextMax = static_cast<int>(text.length());

    const CWnd::Watch alive(*this);
    ::SendMessageW(::GetParent(list), WM_NOTIFY, ::GetDlgCtrlID(list), reinterpret_cast<LPARAM>(&result));
    if (alive)
        this->DestroyWindow();
}

template <class Control>
void tInPlaceEditor<Control>::OnKillFocus(HWND)
{
    this->Default();
    if (!this->HasFocus())
        EndEdit();
}

template <class Control>
void tInPlaceEditor<Control>::OnChar(wchar_t character)
{
    if (character != VK_ESCAPE && character != VK_RETURN)
        return Control::OnChar(character);
    m_cancelled = character == VK_ESCAPE;
    EndEdit();
}

template <class Control>
void tInPlaceEditor<Control>::OnKeyDown(UINT key)
{
    if (key == VK_TAB)
        ::SendMessageW(this->GetParent(), WM_KEYDOWN, IsKeyDown(VK_SHIFT) ? VK_UP : VK_DOWN, 0);
    else if (IsListKey(key))
        ::SendMessageW(this->GetParent(), WM_KEYDOWN, key, 0);
    else
        Control::OnKeyDown(key);
}

/// Keeps the dialog from taking the editor's keys for its own.
template <class Control>
UINT tInPlaceEditor<Control>::OnGetDlgCode(const MSG* message)
{
    const UINT code = Control::OnGetDlgCode(message);
    if (!message || message->message != WM_KEYDOWN)
        return code;
    const WPARAM key = message->wParam;
    const bool wanted = key == VK_RETURN || key == VK_DELETE || key == VK_ESCAPE || IsKeyDown(VK_CONTROL);
    return wanted ? code | DLGC_WANTMESSAGE : code;
}

template class tInPlaceEditor<CEdit>;
template class tInPlaceEditor<CComboBox>;
template class tInPlaceEditor<CWnd>;

void CInPlaceEdit::ShowInitialText(const String& text)
{
    // A long list of operands may exceed the box's usual limit, which would swallow what is typed after it.
    SendMessage(EM_SETLIMITTEXT, 0);
    SetText(text);
    SelectAll();
}

CInPlaceCombo::CInPlaceCombo(int row, int column, const String& text, std::vector<String> choices)
    : tInPlaceEditor(row, column, text), m_choices(std::move(choices))
{
}

void CInPlaceCombo::ShowInitialText(const String& text)
{
    for (const String& choice : m_choices)
        AddString(choice);
    const int index = FindStringExact(text);
    SetCurSel(index >= 0 ? index : AddString(text));
}

CSize CInPlaceDateTime::GetRequiredSize(HFONT font)
{
    constexpr CSize kMargins(12, 6);
    const CSize button(GetSystemMetrics(SM_CXVSCROLL), 0);
    return MeasureText(font, LoadText(IDS_BROWSER_DATE_TIME_PATTERN)) + button + kMargins;
}

void CInPlaceDateTime::ShowInitialText(const String& text)
{
    const String pattern = LoadText(IDS_BROWSER_DATE_TIME_PATTERN);
    SendMessage(DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(pattern.c_str()));
    SendMessage(DTM_SETMCFONT, reinterpret_cast<WPARAM>(GetFont()));
    const SYSTEMTIME time = text.empty() ? StartOfToday() : NearestValidTime(ParseDateTimeText(text));
    SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    SelectFirstField();
    m_givenText = text;
    m_shownText = GetShownText();
}

/// Wine's picker starts without a current field, and ignores typing then. No message sets the field, and a click finds
/// it only after the picker has been painted.
void CInPlaceDateTime::SelectFirstField()
{
    constexpr int kInsideFirstField = 6;
    UpdateWindow();
    const LPARAM point = CPoint(kInsideFirstField, GetClientRect().Center().y).ToLParam();
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessage(WM_LBUTTONUP, 0, point);
}

String CInPlaceDateTime::GetResult() const
{
    const String shown = GetShownText();
    return !m_givenText.empty() && shown == m_shownText ? m_givenText : shown;
}

String CInPlaceDateTime::GetShownText() const
{
    SYSTEMTIME time{};
    SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    return FormatDateTimeText({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond});
}

void CInPlaceDateTime::OnKillFocus(HWND next)
{
    const auto calendar = reinterpret_cast<HWND>(SendMessage(DTM_GETMONTHCAL));
    if (calendar && (next == calendar || ::IsWindowVisible(calendar)))
        Default();
    else
        tInPlaceEditor::OnKillFocus(next);
}
