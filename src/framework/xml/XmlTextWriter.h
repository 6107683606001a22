#pragma once

#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the namespace names of the product's XML formats start with; their path follows.
inline constexpr wchar_t kXmlNamespaceHost[] = L"http://www.halvern.example";

/// A name is legal unless it holds a blank.
bool IsLegalXmlName(String::Text name) noexcept;

/// Writes one XML document, adding no white space. Misuse throws `hv::orv::Exception` and changes nothing; attributes,
/// texts and end tags outside the root element are dropped.
class CXmlTextWriter
{
public:
    void StartElement(String::Text name);
    void AddAttribute(String::Text name, String::Text value);
    /// Even an empty text counts as content, so that the element gets an end tag.
    void AddText(String::Text text);
    void AddCData(String::Text text);
    void EndElement();

    // A whole element that holds one value.
    void AddTextElement(String::Text name, String::Text text);
    void AddIntegerElement(String::Text name, std::int64_t value);
    void AddBoolElement(String::Text name, bool value);

    /// Ends the open elements and gives the document with its declaration.
    String GetResult();
    /// The same with a single quote for every double quote, so that a script can hold it in a string literal.
    String GetResultSingleQuoted();

private:
    enum class State
    {
        eEmpty,
        eInStartTag,
        eInContent,
        eRootClosed,
    };

    void BeginContent();
    void EndAllElements();

    std::wstring m_output;
    std::vector<std::wstring> m_openElements;
    /// Of the start tag that is being written.
    std::vector<String> m_attributeNames;
    /// Where attribute values have apostrophes in the output, in rising order.
    std::vector<std::size_t> m_valueApostrophes;
    State m_state = State::eEmpty;
};
