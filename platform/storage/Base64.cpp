#include "Base64.h"

#include "base/Win32.h"

#include <wincrypt.h>

#include <new>
#include <string>

namespace lyt
{

String ToBase64(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    std::wstring text((bytes.size() + 2) / 3 * 4 + 1, L'\0');
    auto length = static_cast<DWORD>(text.size());
    if (!CryptBinaryToStringW(bytes.data(), static_cast<DWORD>(bytes.size()), CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF,
                              text.data(), &length))
        throw std::bad_alloc();
    return text.c_str();
}

std::vector<std::uint8_t> FromBase64(const String& text)
{
    std::vector<std::uint8_t> bytes(text.length());
    auto size = static_cast<DWORD>(bytes.size());
    if (text.empty() ||
        !CryptStringToBinaryW(text.c_str(), text.length(), CRYPT_STRING_BASE64, bytes.data(), &size, nullptr, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

} // namespace lyt
