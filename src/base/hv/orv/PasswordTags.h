#pragma once

// The password in a data store's parameter text: <pwd s="1">secret</pwd>. These search the plain text, so that a
// password is found even where the text around it is malformed.

#include <string>
#include <string_view>

namespace hv::orv
{

/// Where the first start tag begins, or `npos`.
std::size_t FindPasswordTag(std::wstring_view text) noexcept;

/// The text as others may see it: every password is gone, and is marked as one to ask for.
std::wstring StripPasswords(std::wstring_view text);

} // namespace hv::orv
