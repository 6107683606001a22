#include "framework/xml/ElementState.h"

#include "framework/xml/XmlParser.h"

#include <cwchar>

CElementState& CElementState::Element(std::wstring_view name)
{
    const auto child = MakeObject<CElementState>();
    AddChild(name, child);
    return *child;
}

CElementState& CElementState::Requiring(const wchar_t* attribute, std::wstring_view value)
{
    m_requiredAttribute = attribute;
    m_requiredValue = value;
    return *this;
}

CElementState& CElementState::OnStart(std::function<void(const AttributeList&)> action)
{
    m_onStart = std::move(action);
    return *this;
}

CElementState& CElementState::OnEnd(std::function<void()> action)
{
    m_onEnd = std::move(action);
    return *this;
}

CElementState& CElementState::OnText(std::function<void(const String&)> action)
{
    m_onText = std::move(action);
    return *this;
}

CElementState& CElementState::OnNonEmptyText(std::function<void(const String&)> action)
{
    return OnText([action = std::move(action)](const String& text) {
        if (!text.empty())
            action(text);
    });
}

CElementState& CElementState::OnBool(std::function<void(bool)> action)
{
    return OnText([action = std::move(action)](const String& text) {
        if (bool value = false; ParseXmlBool(text, &value))
            action(value);
    });
}

CElementState& CElementState::OnInteger(std::function<void(int)> action)
{
    return OnNonEmptyText(
        [action = std::move(action)](const String& text) { action(std::wcstol(text.c_str(), nullptr, 10)); });
}

void CElementState::Start(const AttributeList& attributes)
{
    m_text.clear();
    m_isReading = Accepts(attributes);
    if (m_isReading && m_onStart)
        m_onStart(attributes);
}

void CElementState::Characters(std::wstring_view piece)
{
    if (m_isReading && m_onText)
        m_text += piece;
}

void CElementState::End()
{
    if (!m_isReading)
        return;
    if (m_onText)
        m_onText(String(m_text));
    if (m_onEnd)
        m_onEnd();
}

ComPtr<ISAXState> CElementState::Child(std::wstring_view name)
{
    return m_isReading ? ISAXStateImpl::Child(name) : nullptr;
}

bool CElementState::Accepts(const AttributeList& attributes) const
{
    if (!m_requiredAttribute)
        return true;
    const wchar_t* value = attributes.getValue(m_requiredAttribute);
    return value && value == m_requiredValue;
}
