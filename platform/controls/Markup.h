#pragma once

#include <optional>
#include <string>
#include <string_view>

/// An element within a text of tags, such as a data store's parameters. The views point into that text.
struct MarkupElement
{
    /// From the start tag to the end tag.
    std::wstring_view whole;
    std::wstring_view attributes;
    /// As it is written, with its entities.
    std::wstring_view content;
};

/// The first element of that name, at any depth. Elements of one name must not nest.
std::optional<MarkupElement> FindMarkup(std::wstring_view text, std::wstring_view name);

/// `content` is written as it stands.
std::wstring WriteMarkup(std::wstring_view name, std::wstring_view content, std::wstring_view attributes = {});

// Between a plain text and the content of an element.
std::wstring EscapeMarkup(std::wstring_view text);
std::wstring UnescapeMarkup(std::wstring_view content);
