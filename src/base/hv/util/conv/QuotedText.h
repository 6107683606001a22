#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hv::util::conv
{

/// Writes a picture in which text between apostrophes stands for itself. Everywhere else, `writeField(rest)` takes at
/// least one character from the front of `rest` and returns what it stands for, or nothing to make the picture fail.
/// So does a quotation that is left open.
template <class WriteField>
std::optional<std::wstring> WriteWithQuotedText(std::wstring_view rest, WriteField&& writeField)
{
    std::wstring text;
    while (!rest.empty())
    {
        if (rest.front() == L'\'')
        {
            const std::size_t close = rest.find(L'\'', 1);
            if (close == rest.npos)
                return std::nullopt;
            text += rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
        }
        else if (const std::optional<std::wstring> field = writeField(rest))
            text += *field;
        else
            return std::nullopt;
    }
    return text;
}

} // namespace hv::util::conv
