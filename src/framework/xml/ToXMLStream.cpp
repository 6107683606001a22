#include "framework/xml/ToXMLStream.h"

#include "framework/xml/TagScanner.h"

ToXMLStream::Tag::Tag(std::wstring_view content, std::wstring_view attributesText) : text(content)
{
    if (!attributesText.empty())
        attributes = ParseAttributes(attributesText);
}

bool ToXMLStream::Parse(std::wstring_view text)
{
    if (!HasTagBrackets(text))
        return text.empty();

    CTagScanner scanner(text, /*advance*/ false, /*trim*/ true);
    while (scanner.NextElement())
        AddTag(scanner.GetName(), scanner.GetContent(), scanner.GetAttributesText());
    return true;
}

bool ToXMLStream::Reparse(std::wstring_view text)
{
    m_tags.clear();
    return Parse(text);
}

std::wstring ToXMLStream::GetValue(std::wstring_view name) const
{
    const auto tag = m_tags.find(name);
    return tag != m_tags.end() ? tag->second.text : std::wstring();
}

void ToXMLStream::AddTag(std::wstring_view name, std::wstring_view text, std::wstring_view attributesText)
{
    m_tags.try_emplace(std::wstring(name), text, attributesText);
}

void ToXMLStream::SetValue(std::wstring_view name, std::wstring_view text, std::wstring_view attributesText)
{
    m_tags.insert_or_assign(std::wstring(name), Tag(text, attributesText));
}

std::wstring ToXMLStream::ToString() const
{
    std::wstring text;
    for (const auto& [name, tag] : m_tags)
    {
        text.append(L"<").append(name);
        if (tag.attributes)
            text.append(L" ").append(AttributesToText(*tag.attributes));
        text.append(L">").append(tag.text).append(L"</").append(name).append(L">");
    }
    return text;
}
