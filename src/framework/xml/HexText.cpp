#include "framework/xml/HexText.h"

namespace
{

// Exported files depend on these.
constexpr unsigned kKeyFactor = 25173;
constexpr unsigned kKeyStep = 13849;

void AppendByte(std::wstring& text, std::uint8_t byte)
{
    constexpr wchar_t kDigits[] = L"0123456789abcdef";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
}

} // namespace

std::wstring BytesToHexText(std::span<const std::uint8_t> bytes)
{
    std::wstring text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes)
        AppendByte(text, byte);
    return text;
}

std::wstring ScrambleToHexText(const ScrambleParameters& parameters, std::wstring_view units)
{
    std::wstring text(parameters.prefix);
    std::uint16_t key = parameters.seed;
    for (std::size_t position = 0; position < units.size(); ++position)
    {
        const unsigned scrambled = units[position] ^ key;
        AppendByte(text, static_cast<std::uint8_t>(scrambled >> 8));
        AppendByte(text, static_cast<std::uint8_t>(scrambled));
        key = static_cast<std::uint16_t>(key * kKeyFactor + kKeyStep + position);
    }
    return text;
}
