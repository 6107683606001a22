#include "support/Clipboard.h"

#include <gtest/gtest.h>

std::wstring ClipboardText()
{
    if (!OpenClipboard(nullptr))
        return L"(not open)";
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    std::wstring copy = text ? text : L"(none)";
    if (text)
        GlobalUnlock(data);
    CloseClipboard();
    return copy;
}

void PutOnClipboard(std::wstring_view text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)))
    {
        auto* const copy = static_cast<wchar_t*>(GlobalLock(data));
        text.copy(copy, text.size());
        copy[text.size()] = L'\0';
        GlobalUnlock(data);
        // The clipboard owns the memory from here on.
        SetClipboardData(CF_UNICODETEXT, data);
    }
    CloseClipboard();
}

bool ClipboardHas(const wchar_t* formatName)
{
    return IsClipboardFormatAvailable(RegisterClipboardFormatW(formatName));
}
