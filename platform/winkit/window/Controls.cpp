#include <winkit/Controls.h>

#include <string>

void CEdit::SetSel(int start, int end) noexcept
{
    SendMessage(EM_SETSEL, start, end);
    SendMessage(EM_SCROLLCARET);
}

int CComboBox::AddString(const String& text) noexcept
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

String CComboBox::GetItemText(int index) const
{
    const LRESULT length = SendMessage(CB_GETLBTEXTLEN, index);
    if (length <= 0)
        return {};
    std::wstring text(length + 1, L'\0');
    SendMessage(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

int CComboBox::FindStringExact(const String& text) const
{
    // CB_FINDSTRINGEXACT does not find an empty item.
    for (int index = 0, count = GetCount(); index < count; ++index)
    {
        if (GetItemText(index) == text)
            return index;
    }
    return -1;
}
