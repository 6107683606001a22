#include "framework/xml/TagScanner.h"

namespace
{

constexpr std::size_t kNotFound = std::wstring::npos;

} // namespace

CTagScanner::CTagScanner(std::wstring_view text, bool advance, bool trim) : m_text(text), m_trim(trim)
{
    if (advance && !NextElement())
    {
        m_position = m_nameStart = m_contentStart = m_text.size();
        m_tagLength = 0;
    }
}

bool CTagScanner::NextElement()
{
    const std::size_t open = m_text.find(L'<', m_position);
    const std::size_t close = m_text.find(L'>', open);
    if (close == kNotFound)
        return false;
    m_nameStart = open + 1;
    m_tagLength = close - m_nameStart;

    const std::wstring endTag = L"</" + GetName() + L">";
    const std::size_t end = m_text.find(endTag, close + 1);
    if (end == kNotFound)
        return false;
    m_contentStart = close + 1;
    m_contentLength = end - m_contentStart;
    m_position = end + endTag.size();
    return true;
}

std::wstring CTagScanner::GetName() const
{
    const std::size_t end = m_text.find_first_of(kTagNameEnd, m_nameStart);
    return end == kNotFound ? std::wstring() : m_text.substr(m_nameStart, end - m_nameStart);
}

std::wstring CTagScanner::GetAttributesText() const
{
    const std::wstring tag = m_text.substr(m_nameStart, m_tagLength);
    const std::size_t gap = tag.find_first_of(L" \t");
    return gap == kNotFound ? std::wstring() : tag.substr(gap + 1);
}

std::wstring CTagScanner::GetContent() const
{
    const auto content = std::wstring_view(m_text).substr(m_contentStart, m_contentLength);
    return std::wstring(m_trim ? TrimTagText(content, L" \t") : content);
}

std::optional<TagElement> FindElement(std::wstring_view text, std::wstring_view name)
{
    CTagScanner scanner(text);
    while (scanner.NextElement())
    {
        if (scanner.GetName() == name)
            return TagElement{scanner.GetContent(), scanner.GetAttributesText()};
    }
    return std::nullopt;
}

TagAttributes GetElementAttributes(std::wstring_view text, std::wstring_view name)
{
    const auto element = FindElement(text, name);
    return element ? ParseAttributes(element->attributesText) : TagAttributes();
}

bool HasTagBrackets(std::wstring_view text) noexcept
{
    const std::size_t close = text.find(L'>');
    return close != kNotFound && text.find(L'<') < close;
}

void AppendElement(std::wstring& out, std::wstring_view name, std::wstring_view content,
                   std::wstring_view attributesText)
{
    out.append(L"<").append(name);
    if (!attributesText.empty())
        out.append(L" ").append(attributesText);
    out.append(L">").append(content).append(L"</").append(name).append(L">");
}
