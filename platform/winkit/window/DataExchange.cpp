#include <winkit/DataExchange.h>

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>
#include <winkit/Wnd.h>

#include <cwchar>
#include <cwctype>
#include <optional>

namespace
{

std::optional<long long> ParseInteger(const String& text) noexcept
{
    wchar_t* end = nullptr;
    const long long number = std::wcstoll(text.c_str(), &end, 10);
    if (end == text.c_str())
        return std::nullopt;
    while (std::iswspace(*end))
        ++end;
    return *end ? std::nullopt : std::optional(number);
}

} // namespace

void CDataExchange::Text(int id, String& value) const
{
    const String shown = WindowText(GetDlgItem(m_dialog, id));
    if (m_saving)
        value = shown;
    else if (shown.compare(value) != 0) // Setting the same text again would move the caret.
        SetDlgItemTextW(m_dialog, id, value.c_str());
}

void CDataExchange::Integer(int id, int& value, int minimum, int maximum) const
{
    String text = winkit::ToArgument(value);
    Text(id, text);
    if (!m_saving)
        return;

    const auto number = ParseInteger(text);
    if (!number)
        Fail(id, L"Please enter an integer.");
    if (*number < minimum || *number > maximum)
        Fail(id, FormatString(L"Please enter an integer between %d and %d.", minimum, maximum));
    value = static_cast<int>(*number);
}

void CDataExchange::Check(int id, bool& value) const
{
    if (m_saving)
        value = IsDlgButtonChecked(m_dialog, id) == BST_CHECKED;
    else
        CheckDlgButton(m_dialog, id, value ? BST_CHECKED : BST_UNCHECKED);
}

void CDataExchange::Control(int id, CWnd& control) const
{
    if (!control.Handle())
        control.SubclassWindow(GetDlgItem(m_dialog, id));
}

void CDataExchange::Fail(int id, const String& message) const
{
    ShowMessageBox(m_dialog, message);
    // This also selects the text of an edit field.
    if (const HWND control = GetDlgItem(m_dialog, id); IsWindowEnabled(control))
        SendMessageW(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    throw Refused();
}
