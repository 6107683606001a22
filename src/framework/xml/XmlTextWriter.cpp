/*
 * Builds an XML document by appending to one string while a small state tracks whether a start tag
 * is still unfinished. Starting an element leaves its tag open for attributes; the first child,
 * text or CDATA closes it through `BeginContent`, and an element that ends before that becomes
 * self-closing. The stack of open names supplies the end tags. Asking for a result ends whatever
 * is open, so once a root has been started no further element can follow.
 */
#include "framework/xml/XmlTextWriter.h"

#include "base/hv/orv/Exception.h"
#include "framework/xml/XmlEscape.h"

#include <algorithm>

namespace
{

constexpr wchar_t kDeclaration[] = L"<?xml version='1.0' encoding='UTF-16'?>";
// Line breaks and tabs are in this set but the last two are not in the one for text, because a
// reader turns them into blanks only in attributes.
constexpr std::wstring_view kEscapedInAttributes = L"<&\"\r\n\t";
// Escaping the greater-than sign also keeps the sequence that ends a CDATA section out of plain
// text, where XML forbids it.
constexpr std::wstring_view kEscapedInText = L"<>&\"\r";
constexpr std::wstring_view kCDataEnd = L"]]>";

struct Misuse
{
    const wchar_t* text;
    hv::orv::Status code;
    /// Leads the message in place of a line number.
    unsigned number;
};

constexpr Misuse kSecondRoot{L"tried to create a second root elemenet. not allowed in XML!", hv::orv::eStatusFailed,
                             46};
constexpr Misuse kIllegalTagName{L"illegal tagName", hv::orv::eStatusInvalidXml, 51};
constexpr Misuse kMisplacedAttribute{L"wrong place for attribute", hv::orv::eStatusInvalidXml, 75};
constexpr Misuse kIllegalAttributeName{L"illegal attribute name", hv::orv::eStatusInvalidXml, 78};
constexpr Misuse kRepeatedAttribute{L"attribute name already used", hv::orv::eStatusInvalidXml, 94};
constexpr Misuse kInvalidCData{L"invalid cdata string", hv::orv::eStatusInvalidXml, 136};

[[noreturn]] void Refuse(const Misuse& misuse)
{
    hv::orv::ThrowException(misuse.text, misuse.code, {}, misuse.number);
}

} // namespace

bool IsLegalXmlName(String::Text name) noexcept
{
    return name.find(L' ') == name.npos;
}

void CXmlTextWriter::StartElement(String::Text name)
{
    if (m_state == State::eRootClosed)
        Refuse(kSecondRoot);
    if (!IsLegalXmlName(name))
        Refuse(kIllegalTagName);

    // The checks come first because this call may already close the parent's start tag in the
    // output.
    BeginContent();
    m_openElements.emplace_back(name);
    m_attributeNames.clear();
    m_state = State::eInStartTag;
    m_output.append(L"<").append(name);
}

void CXmlTextWriter::AddAttribute(String::Text name, String::Text value)
{
    if (m_openElements.empty())
        return;
    if (m_state != State::eInStartTag)
        Refuse(kMisplacedAttribute);
    if (!IsLegalXmlName(name))
        Refuse(kIllegalAttributeName);
    // Names that differ only in case count as repeated: after `id`, `ID` is refused.
    if (std::ranges::any_of(m_attributeNames, [&](const String& used) { return used.CompareNoCase(name) == 0; }))
        Refuse(kRepeatedAttribute);

    m_attributeNames.emplace_back(name);
    m_output.append(L" ").append(name).append(L"=\"");
    for (const wchar_t character : EscapeXmlChars(value, kEscapedInAttributes))
    {
        // `EscapeXmlChars` leaves apostrophes alone, so their offsets in `m_output` are kept for
        // `GetResultSingleQuoted`. Apostrophes in element text need no record, as they delimit
        // nothing there.
        if (character == L'\'')
            m_valueApostrophes.push_back(m_output.size());
        m_output += character;
    }
    m_output += L'"';
}

void CXmlTextWriter::AddText(String::Text text)
{
    if (m_openElements.empty())
        return;
    BeginContent();
    m_output += EscapeXmlChars(text, kEscapedInText);
}

void CXmlTextWriter::AddCData(String::Text text)
{
    if (m_openElements.empty())
        return;
    // The content is written unescaped, so this sequence would end the section early.
    if (text.find(kCDataEnd) != text.npos)
        Refuse(kInvalidCData);
    BeginContent();
    m_output.append(L"<![CDATA[").append(text).append(kCDataEnd);
}

void CXmlTextWriter::EndElement()
{
    if (m_openElements.empty())
        return;
    if (m_state == State::eInStartTag)
        m_output += L"/>";
    else
        m_output.append(L"</").append(m_openElements.back()).append(L">");
    m_openElements.pop_back();
    m_state = m_openElements.empty() ? State::eRootClosed : State::eInContent;
}

void CXmlTextWriter::AddTextElement(String::Text name, String::Text text)
{
    StartElement(name);
    // An empty text still closes the start tag, so the element gets a separate end tag.
    AddText(text);
    EndElement();
}

void CXmlTextWriter::AddIntegerElement(String::Text name, std::int64_t value)
{
    AddTextElement(name, std::to_wstring(value));
}

void CXmlTextWriter::AddBoolElement(String::Text name, bool value)
{
    AddTextElement(name, value ? L"true" : L"false");
}

String CXmlTextWriter::GetResult()
{
    EndAllElements();
    return String(kDeclaration + m_output);
}

String CXmlTextWriter::GetResultSingleQuoted()
{
    EndAllElements();

    // An apostrophe in a value would end the value once apostrophes delimit it.
    std::wstring result = kDeclaration;
    std::size_t copied = 0;
    for (const std::size_t apostrophe : m_valueApostrophes)
    {
        // The offsets count from the start of `m_output`, without the declaration. For an element
        // x whose attribute a is "it's", the apostrophe is at 8: units 0 to 7 are copied, the
        // entity is added, and copying goes on at 9.
        result.append(m_output, copied, apostrophe - copied).append(L"&apos;");
        copied = apostrophe + 1;
    }
    result.append(m_output, copied);
    // Double quotes from attribute values and from `AddText` are already &quot; and are not
    // touched.
    std::ranges::replace(result, L'"', L'\'');
    return String(result);
}

void CXmlTextWriter::BeginContent()
{
    if (m_state == State::eInStartTag)
        m_output += L'>';
    m_state = State::eInContent;
}

void CXmlTextWriter::EndAllElements()
{
    while (!m_openElements.empty())
        EndElement();
}
