#include "base/hv/qar/Utf8.h"

#include "base/hv/qar/Exception.h"

namespace hv::qar
{

namespace
{

constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 6;
constexpr unsigned kContinuationMask = (1 << kContinuationBits) - 1;

// By the length of a sequence: the marker bits of its first byte.
constexpr unsigned kLeadMark[] = {0, 0x00, 0xC0, 0xE0};

std::size_t LengthOfUnit(unsigned unit) noexcept
{
    return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
}

/// 0 for a byte that starts no sequence.
std::size_t LengthOfLead(unsigned char lead) noexcept
{
    if (lead < kContinuationMark)
        return 1;
    if (lead < 0xC0 || lead >= 0xF0)
        return 0;
    return lead < 0xE0 ? 2 : 3;
}

/// Decodes the sequence that `bytes` starts with and removes it.
wchar_t TakeUnit(std::string_view& bytes)
{
    const unsigned char lead = bytes.front();
    const std::size_t length = LengthOfLead(lead);
    if (length == 0 || length > bytes.size())
        Throw(exception::InvalidSequence());

    unsigned unit = lead - kLeadMark[length];
    for (const unsigned char byte : bytes.substr(1, length - 1))
    {
        if ((byte & ~kContinuationMask) != kContinuationMark)
            Throw(exception::InvalidSequence());
        unit = unit << kContinuationBits | (byte & kContinuationMask);
    }
    if (LengthOfUnit(unit) != length)
        Throw(exception::InvalidSequence());

    bytes.remove_prefix(length);
    return static_cast<wchar_t>(unit);
}

} // namespace

std::size_t Utf8ByteCount(TextArgument<wchar_t> text) noexcept
{
    std::size_t count = 0;
    for (const wchar_t unit : text)
        count += LengthOfUnit(unit);
    return count;
}

std::string WideToUtf8(TextArgument<wchar_t> text)
{
    std::string bytes;
    bytes.reserve(Utf8ByteCount(text));
    for (const unsigned unit : text)
    {
        const std::size_t length = LengthOfUnit(unit);
        std::size_t shift = (length - 1) * kContinuationBits;
        bytes += static_cast<char>(kLeadMark[length] | unit >> shift);
        while (shift > 0)
        {
            shift -= kContinuationBits;
            bytes += static_cast<char>(kContinuationMark | (unit >> shift & kContinuationMask));
        }
    }
    return bytes;
}

std::size_t Utf8CharCount(TextArgument<char> bytes)
{
    std::size_t count = 0;
    for (; !bytes.empty(); ++count)
        TakeUnit(bytes);
    return count;
}

std::wstring Utf8ToWide(TextArgument<char> bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty())
        text += TakeUnit(bytes);
    return text;
}

} // namespace hv::qar
