/*
 * Passwords are found by a plain search for the tags, without parsing: StripPasswords calls
 * FindPasswordTag on what is left after each password until there is none.
 */
#include "base/hv/orv/PasswordTags.h"

namespace hv::orv
{

namespace
{

constexpr std::size_t kNotFound = std::wstring_view::npos;
constexpr std::wstring_view kOpening = L"<pwd";
constexpr std::wstring_view kEndTag = L"</pwd>";
constexpr std::wstring_view kNameEnd = L" >\t\n\r";

} // namespace

std::size_t FindPasswordTag(std::wstring_view text) noexcept
{
    for (std::size_t tag = text.find(kOpening); tag != kNotFound; tag = text.find(kOpening, tag + 1))
    {
        const std::size_t next = tag + kOpening.size();
        // The name must end here, so a longer one such as pwdx is passed over.
        if (next < text.size() && kNameEnd.find(text[next]) != kNotFound)
            return tag;
    }
    return kNotFound;
}

std::wstring StripPasswords(std::wstring_view text)
{
    std::wstring stripped;
    // The replacement goes only to the output, so the search never meets it again and the loop
    // ends.
    for (std::size_t open = FindPasswordTag(text); open != kNotFound; open = FindPasswordTag(text))
    {
        stripped.append(text.substr(0, open)).append(LR"(<pwd s="0"></pwd>)");
        // A password without an end tag runs to the end of the text.
        const std::size_t endTag = text.find(kEndTag, open);
        text.remove_prefix(endTag == kNotFound ? text.size() : endTag + kEndTag.size());
    }
    return stripped.append(text);
}

} // namespace hv::orv
