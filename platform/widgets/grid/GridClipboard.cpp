#include <widgets/GridClipboard.h>

#include "base/ScopeExit.h"
#include "base/UniqueHandle.h"
#include "base/com/GlobalData.h"
#include "base/com/StgMedium.h"

#include <cwchar>

namespace widgets
{
namespace
{

UINT CellsFormat()
{
    static const UINT format = RegisterClipboardFormatW(L"HV ORV Grid Cells");
    return format;
}

bool SetClipboardText(UINT format, const std::wstring& text)
{
    UniqueGlobal memory(GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t)));
    if (!memory)
        return false;
    std::ranges::copy(std::as_bytes(std::span(text)), LockedGlobal(memory.get()).bytes().begin());
    if (!SetClipboardData(format, memory.get()))
        return false;
    return memory.detach() != nullptr; // The clipboard owns it now.
}

} // namespace

TextTable SplitTextTable(std::wstring_view text)
{
    TextTable table;
    bool startsRow = true;
    for (const wchar_t character : text)
    {
        if (std::exchange(startsRow, character == L'\n'))
            table.emplace_back(1);
        if (character == L'\t')
            table.back().emplace_back();
        else if (character != L'\r' && character != L'\n')
            table.back().back() += character;
    }
    return table;
}

bool WriteClipboardCells(HWND owner, const TextTable& table)
{
    std::wstring text;
    for (const std::vector<std::wstring>& row : table)
    {
        for (const std::wstring& cell : row)
            text.append(cell).append(&cell == &row.back() ? L"\r\n" : L"\t");
    }

    if (!OpenClipboard(owner))
        return false;
    const ScopeExit close([] { CloseClipboard(); });
    return EmptyClipboard() && SetClipboardText(CF_UNICODETEXT, text) && SetClipboardText(CellsFormat(), {});
}

bool ClipboardHoldsCells()
{
    return IsClipboardFormatAvailable(CellsFormat());
}

std::optional<std::wstring> ReadClipboardText(HWND owner)
{
    const bool opened = !GetOpenClipboardWindow() && OpenClipboard(owner);
    const ScopeExit close([&] {
        if (opened)
            CloseClipboard();
    });

    const HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    if (!memory)
        return std::nullopt;
    return std::wstring(TextOfBytes(LockedGlobal(memory).bytes()).view());
}

} // namespace widgets
