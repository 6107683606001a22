#include "StreamedProperties.h"

#include "base/Guard.h"

#include <algorithm>
#include <cstdint>

namespace winkit
{

namespace
{

constexpr std::uint32_t kSignature = 0x31475250; // "PRG1"

void ReadBytes(IStream& stream, void* bytes, ULONG count)
{
    ULONG read = 0;
    ThrowIfFailed(stream.Read(bytes, count, &read));
    if (read != count)
        ThrowHResult(STG_E_READFAULT);
}

std::uint32_t ReadNumber(IStream& stream)
{
    std::uint32_t number = 0;
    ReadBytes(stream, &number, sizeof(number));
    return number;
}

/// Reads piece by piece, so that a damaged length runs into the end of the stream before it exhausts memory.
std::wstring ReadText(IStream& stream)
{
    std::wstring text;
    for (std::size_t missing = ReadNumber(stream); missing > 0;)
    {
        wchar_t piece[512];
        const std::size_t count = std::min(missing, std::size(piece));
        ReadBytes(stream, piece, static_cast<ULONG>(count * sizeof(wchar_t)));
        text.append(piece, count);
        missing -= count;
    }
    return text;
}

void WriteNumber(IStream& stream, std::size_t value)
{
    const auto number = static_cast<std::uint32_t>(value);
    ThrowIfFailed(stream.Write(&number, sizeof(number), nullptr));
}

void WriteText(IStream& stream, const std::wstring& text)
{
    WriteNumber(stream, text.size());
    ThrowIfFailed(stream.Write(text.data(), static_cast<ULONG>(text.size() * sizeof(wchar_t)), nullptr));
}

} // namespace

void StreamedProperties::ReadFrom(IStream& stream)
{
    if (ReadNumber(stream) != kSignature)
        ThrowHResult(STG_E_INVALIDHEADER);
    for (std::uint32_t count = ReadNumber(stream); count > 0; --count)
        m_properties.push_back({ReadText(stream), ReadText(stream)});
}

void StreamedProperties::WriteTo(IStream& stream) const
{
    WriteNumber(stream, kSignature);
    WriteNumber(stream, m_properties.size());
    for (const Property& property : m_properties)
    {
        WriteText(stream, property.name);
        WriteText(stream, property.text);
    }
}

ULONGLONG StreamedProperties::GetStreamSize() const noexcept
{
    ULONGLONG size = 2 * sizeof(std::uint32_t);
    for (const Property& property : m_properties)
        size += 2 * sizeof(std::uint32_t) + (property.name.size() + property.text.size()) * sizeof(wchar_t);
    return size;
}

HRESULT StreamedProperties::Read(LPCOLESTR name, VARIANT* value, IErrorLog*) noexcept
{
    return ReturnVariant(value, [&] {
        const auto found = std::ranges::find(m_properties, std::wstring_view(name), &Property::name);
        if (found == m_properties.end())
            ThrowHResult(E_INVALIDARG);
        Variant text(found->text);
        m_properties.erase(found);
        return text;
    });
}

HRESULT StreamedProperties::Write(LPCOLESTR name, VARIANT* value) noexcept
{
    return GuardHResult([&] {
        Variant text;
        ThrowIfFailed(VariantChangeTypeEx(&text, value, LOCALE_INVARIANT, 0, VT_BSTR));
        m_properties.push_back({name, std::wstring(BstrToString(text.bstrVal).view())});
    });
}

} // namespace winkit
