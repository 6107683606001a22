#pragma once

#include "base/hv/qar/StringBase.h"
#include "framework/xml/SAXState.h"

#include <functional>
#include <string>

/// A reader state that is put together from callbacks:
///
///     const auto root = MakeObject<CElementState>();
///     root->Element(L"Visible").OnBool([&](bool visible) { view.Show(visible); });
///     CElementState& column = root->Element(L"Column");
///     column.Element(L"Name").Requiring(L"format", L"plain").OnText([&](const String& text) { name = text; });
///     column.OnEnd([&] { view.AddColumn(name); });
///     return ParseXmlText(text, L"Settings", root.get());
///
/// Names are not copied. An element has one text callback, which gets the whole text at the end tag, before `OnEnd`.
class CElementState : public ISAXStateImpl
{
public:
    /// Adds a child, which lives as long as this state.
    CElementState& Element(std::wstring_view name);
    /// Skips every occurrence that does not have this attribute with exactly this value.
    CElementState& Requiring(const wchar_t* attribute, std::wstring_view value);

    CElementState& OnStart(std::function<void(const AttributeList&)> action);
    CElementState& OnEnd(std::function<void()> action);

    /// Called for an element without text too.
    CElementState& OnText(std::function<void(const String&)> action);
    CElementState& OnNonEmptyText(std::function<void(const String&)> action);
    /// Called for exactly "true" and "false".
    CElementState& OnBool(std::function<void(bool)> action);
    /// Called for any text but the empty one, with the decimal number that it starts with, or 0.
    CElementState& OnInteger(std::function<void(int)> action);

    void Start(const AttributeList& attributes) override;
    void Characters(std::wstring_view piece) override;
    void End() override;
    ComPtr<ISAXState> Child(std::wstring_view name) override;

private:
    bool Accepts(const AttributeList& attributes) const;

    const wchar_t* m_requiredAttribute = nullptr;
    std::wstring_view m_requiredValue;
    std::function<void(const AttributeList&)> m_onStart;
    std::function<void(const String&)> m_onText;
    std::function<void()> m_onEnd;

    bool m_isReading = false;
    std::wstring m_text;
};
