#include "KeptText.h"

#include "TextMatch.h"

#include <algorithm>

namespace DataCache
{
namespace
{

constexpr wchar_t kEscape = L'\\';

/// Backslashes, if any, and then the no-value text.
bool ReadsAsNoValue(std::wstring_view text) noexcept
{
    const std::size_t start = text.find_first_not_of(kEscape);
    return start != text.npos && IsMissingText(text.substr(start));
}

/// The texts that the two forms spell differently, in either direction.
bool IsEscaped(const String& text) noexcept
{
    return !text.empty() && text[0] == kEscape && ReadsAsNoValue(text);
}

template <class Change>
ValueBuffer ChangeEscaped(ValuesDa values, Change&& change)
{
    const std::span<const String> texts = values.As<String>();
    if (std::ranges::none_of(texts, IsEscaped))
        return {values, nullptr};
    std::vector<String> changed;
    changed.reserve(texts.size());
    for (const String& text : texts)
        changed.push_back(IsEscaped(text) ? change(text) : text);
    return ValueBuffer::Of(std::move(changed));
}

} // namespace

bool IsMissingText(std::wstring_view kept) noexcept
{
    return IsSameText(kept, ToConvertDa::kNoValueText, false);
}

String KeepText(std::wstring_view text)
{
    if (!ReadsAsNoValue(text))
        return String(text);
    String kept(1, kEscape);
    kept += text;
    return kept;
}

String KeepGivenText(std::wstring_view text)
{
    return IsMissingText(text) ? String(text) : KeepText(text);
}

std::wstring_view GivenText(const String& kept) noexcept
{
    return IsEscaped(kept) ? kept.view().substr(1) : kept.view();
}

ValueBuffer KeepGivenTexts(ValueBuffer given)
{
    ValueBuffer kept = ChangeEscaped(given.values, [](const String& text) { return KeepGivenText(text); });
    return kept.storage ? kept : given;
}

ValueBuffer GivenTexts(ValuesDa kept)
{
    return ChangeEscaped(kept, [](const String& text) { return String(GivenText(text)); });
}

} // namespace DataCache
