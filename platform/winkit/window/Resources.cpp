#include <winkit/Resources.h>

#include "base/com/HResult.h"

#include <string>
#include <vector>

// The linker puts this at the start of every module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{

/// The length of the placeholder at the start of `text`; 0 when there is none.
std::size_t PlaceholderLength(std::wstring_view text) noexcept
{
    for (const std::wstring_view placeholder : {L"%s", L"%d", L"%i", L"%u", L"%ld"})
    {
        if (text.starts_with(placeholder))
            return placeholder.size();
    }
    return 0;
}

} // namespace

HINSTANCE ModuleInstance() noexcept
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

String ModulePath()
{
    std::vector<wchar_t> path(UNICODE_STRING_MAX_CHARS);
    const DWORD length = GetModuleFileNameW(ModuleInstance(), path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
        ThrowHResult(HRESULT_FROM_WIN32(GetLastError()));
    return String(path.data(), length);
}

String LoadText(UINT id)
{
    // Given no buffer size, the function hands out a pointer into the resource.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? String(text, length) : String();
}

String FillPlaceholders(std::wstring_view pattern, std::initializer_list<String> arguments)
{
    std::wstring filled;
    const String* argument = arguments.begin();
    while (!pattern.empty())
    {
        const std::size_t length = PlaceholderLength(pattern);
        if (length > 0 && argument != arguments.end())
        {
            filled += (argument++)->view();
            pattern.remove_prefix(length);
        }
        else
        {
            filled += pattern.front();
            pattern.remove_prefix(pattern.starts_with(L"%%") ? 2 : 1);
        }
    }
    return String(filled);
}

String winkit::ToArgument(long long number)
{
    return String(std::to_wstring(number));
}

std::span<const std::byte> ResourceBytes(const wchar_t* name, const wchar_t* type) noexcept
{
    const HRSRC resource = name ? FindResourceW(ModuleInstance(), name, type) : nullptr;
    const void* const data = resource ? LockResource(LoadResource(ModuleInstance(), resource)) : nullptr;
    if (!data)
        return {};
    return {static_cast<const std::byte*>(data), SizeofResource(ModuleInstance(), resource)};
}

UniqueBitmap LoadBitmapResource(UINT id) noexcept
{
    return UniqueBitmap(LoadBitmapW(ModuleInstance(), MAKEINTRESOURCEW(id)));
}

UniqueIcon LoadIconResource(UINT id, int size) noexcept
{
    const HANDLE icon = LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTSIZE);
    return UniqueIcon(static_cast<HICON>(icon));
}

HCURSOR LoadCursorResource(UINT id) noexcept
{
    return LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(id));
}

HACCEL LoadAcceleratorTable(UINT id) noexcept
{
    return LoadAcceleratorsW(ModuleInstance(), MAKEINTRESOURCEW(id));
}
