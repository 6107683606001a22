#pragma once

// Tag texts, the parameter texts of data stores: a flat run of elements that looks like XML but has no root, no
// declaration and no empty-element form. Nothing here fails on a malformed text; the scan just ends there.

#include "framework/xml/TagAttributes.h"

#include <optional>
#include <string>
#include <string_view>

/// The characters that end an element's name.
inline constexpr std::wstring_view kTagNameEnd = L" >\t\n\r";

/// Steps through the outermost elements of its copy of a tag text.
class CTagScanner
{
public:
    /// `advance` moves to the first element at once; `trim` drops blanks and tabs around each content.
    explicit CTagScanner(std::wstring_view text, bool advance = false, bool trim = false);

    /// False at the end of the text and at an element that has no end tag.
    bool NextElement();

    // Of the current element.
    std::wstring GetName() const;
    std::wstring GetAttributesText() const;
    std::wstring GetContent() const;

private:
    std::wstring m_text;
    std::size_t m_position = 0;
    std::size_t m_nameStart = 0;
    std::size_t m_tagLength = 0;
    std::size_t m_contentStart = 0;
    std::size_t m_contentLength = 0;
    bool m_trim;
};

struct TagElement
{
    std::wstring content;
    std::wstring attributesText;
};

/// The first element of exactly that name, untrimmed.
std::optional<TagElement> FindElement(std::wstring_view text, std::wstring_view name);
/// Empty when there is no such element.
TagAttributes GetElementAttributes(std::wstring_view text, std::wstring_view name);

/// Whether a "<" comes before the first ">".
bool HasTagBrackets(std::wstring_view text) noexcept;
/// Escapes nothing.
void AppendElement(std::wstring& out, std::wstring_view name, std::wstring_view content,
                   std::wstring_view attributesText = {});
