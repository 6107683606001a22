#pragma once

#include "framework/xml/TagAttributes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The elements of a tag text by name, to be read, changed and written back. Element names are case-sensitive; texts
/// are trimmed when parsed and are never escaped or unescaped.
class ToXMLStream
{
public:
    explicit ToXMLStream(std::wstring_view text = {}) { ToXMLStream::Parse(text); }
    virtual ~ToXMLStream() = default;

    /// Adds the text's elements as `AddTag` does. False for a text that is neither empty nor has tags.
    virtual bool Parse(std::wstring_view text);
    /// Forgets all elements first.
    virtual bool Reparse(std::wstring_view text);

    /// Empty when there is no such element.
    std::wstring GetValue(std::wstring_view name) const;
    /// An element of that name that is already there stays as it is.
    void AddTag(std::wstring_view name, std::wstring_view text, std::wstring_view attributesText = {});
    /// Replaces the element with its attributes, or adds it.
    void SetValue(std::wstring_view name, std::wstring_view text, std::wstring_view attributesText = {});

    /// The elements in the order of their names.
    std::wstring ToString() const;

private:
    struct Tag
    {
        Tag(std::wstring_view content, std::wstring_view attributesText);

        std::wstring text;
        std::optional<TagAttributes> attributes;
    };

    std::map<std::wstring, Tag, std::less<>> m_tags;
};
