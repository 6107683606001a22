#include "module/transfer/QueryConditionsXml.h"

#include "automation/Conversion.h"
#include "base/Guard.h"
#include "base/datacache/TimeStamp.h"
#include "framework/xml/XmlEscape.h"
#include "framework/xml/XmlParser.h"
#include "framework/xml/XmlTextWriter.h"
#include "module/transfer/QueryConditionListImpl.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <new>

namespace hv::orv
{
namespace
{

constexpr wchar_t kRootTag[] = L"queryconditions";
constexpr wchar_t kConditionTag[] = L"querycondition";
constexpr wchar_t kEntityTag[] = L"entity";
constexpr wchar_t kAttributeTag[] = L"attribute";
constexpr wchar_t kOperatorTag[] = L"operator";
constexpr wchar_t kValueTag[] = L"value";
constexpr wchar_t kTypeAttribute[] = L"type";

int ReadInteger(const wchar_t* text) noexcept
{
    return std::wcstol(text, nullptr, 10);
}

class StringContentsTag : public ISAXStateImpl
{
public:
    void Characters(std::wstring_view piece) override { m_text += String(piece); }
    virtual void Reset() { m_text.erase(); }

    const String& GetText() const noexcept { return m_text; }
    /// The text as it was before the writer escaped what XML cannot hold.
    String GetPlainText() const { return String(UnescapeUnholdable(m_text)); }

private:
    String m_text;
};

class ValueTag final : public StringContentsTag
{
public:
    void Start(const AttributeList& attributes) override
    {
        if (const wchar_t* type = attributes.getValue(kTypeAttribute))
            m_type = ReadInteger(type);
    }

    void Reset() override
    {
        StringContentsTag::Reset();
        m_type = VT_EMPTY;
    }

    // Throws when memory runs out while the plain text is made, for the reader's caller to hear of it.
    HRESULT Convert(Variant& value) const
    {
        return std::in_range<VARTYPE>(m_type) ? TextToVariant(static_cast<VARTYPE>(m_type), GetPlainText(), value)
                                              : E_NOTIMPL;
    }

private:
    int m_type = VT_EMPTY;
};

class ConditionTag final : public ISAXStateImpl
{
public:
    explicit ConditionTag(CQueryConditionListImpl& list) : m_list(list)
    {
        AddChild(kEntityTag, m_entity);
        AddChild(kAttributeTag, m_attribute);
        AddChild(kOperatorTag, m_operator);
        AddChild(kValueTag, m_value);
    }

    void End() override
    {
        Variant value;
        const HRESULT converted = m_value->Convert(value);
        if (converted == E_OUTOFMEMORY)
            throw std::bad_alloc();
        if (SUCCEEDED(converted))
        {
            const int operatorCode = ReadInteger(m_operator->GetText().c_str());
            m_list.AddCondition(m_entity->GetPlainText(), m_attribute->GetPlainText(), operatorCode, value);
        }

        m_entity->Reset();
        m_attribute->Reset();
        m_operator->Reset();
        m_value->Reset();
    }

private:
    CQueryConditionListImpl& m_list;
    ComPtr<StringContentsTag> m_entity = MakeObject<StringContentsTag>();
    ComPtr<StringContentsTag> m_attribute = MakeObject<StringContentsTag>();
    ComPtr<StringContentsTag> m_operator = MakeObject<StringContentsTag>();
    ComPtr<ValueTag> m_value = MakeObject<ValueTag>();
};

class RootTag final : public ISAXStateImpl
{
public:
    explicit RootTag(CQueryConditionListImpl& list) { AddChild(kConditionTag, MakeObject<ConditionTag>(list)); }
};

/// Whether a 64-bit integer is the same after `ConditionValue` made it a double, which holds 53 significant bits. Told
/// by the bits alone: the 32-bit target may keep a converted double with more of them.
bool KeepsItsDigits(const VARIANT& value) noexcept
{
    constexpr int kSignificantBits = 53;
    std::uint64_t magnitude = 0;
    if (value.vt == VT_I8)
        magnitude = value.llVal < 0 ? 0 - static_cast<std::uint64_t>(value.llVal) : value.llVal;
    else if (value.vt == VT_UI8)
        magnitude = value.ullVal;
    return magnitude == 0 || std::bit_width(magnitude) - std::countr_zero(magnitude) <= kSignificantBits;
}

/// The days since the epoch as a line, where an automation date counts its time of day forward also before the epoch:
/// -1.25 is six in the morning of the day before, and -0.5 is noon of the epoch's day, as 0.5 is.
double MomentOf(DATE date) noexcept
{
    const double wholeDays = std::trunc(date);
    return date < 0 ? wholeDays + (wholeDays - date) : date;
}

/// Whether a date stands for the same moment after it was written as the text of a time and read back, which keeps
/// whole seconds of the years 0 to 9999. Dates of the same second that were summed in other ways may differ in their
/// last bits.
bool KeepsItsTime(const VARIANT& value) noexcept
{
    if (value.vt != VT_DATE)
        return true;
    if (!std::isfinite(value.date))
        return false;
    TimeStamp time;
    time.SetDate(value.date);
    char text[TimeStamp::kTextLength + 1];
    time.Format(TimeStamp::kTextLength, text);
    const double given = MomentOf(value.date);
    const double back = MomentOf(TimeStamp(text).ToDate());
    return std::abs(back - given) <= 4 * DBL_EPSILON * std::max(1.0, std::abs(given));
}

/// E_INVALIDARG when the value would not read back as `ConditionValue` gives it: a double that is not finite has no
/// text that does, nor has a type that the conversions do not know.
HRESULT PortableValue(const VARIANT& given, Variant& value) noexcept
{
    return GuardHResult([&] {
        const Variant plain = WithoutReference(given);
        if (!KeepsItsDigits(plain) || !KeepsItsTime(plain))
            ThrowHResult(E_INVALIDARG);
        Variant converted = ConditionValue(plain);
        String text;
        ThrowIfFailed(VariantToText(converted, text));
        value = std::move(converted);
    });
}

void WriteCondition(CXmlTextWriter& writer, IQueryCondition& condition)
{
    writer.StartElement(kConditionTag);
    writer.AddTextElement(kEntityTag, EscapeUnholdable(condition.GetEntity()));
    writer.AddTextElement(kAttributeTag, EscapeUnholdable(condition.GetAttribute()));
    writer.AddIntegerElement(kOperatorTag, condition.GetOperator());

    Variant value;
    *value.put() = condition.GetValue();
    if (String text; SUCCEEDED(VariantToText(value, text)))
    {
        writer.StartElement(kValueTag);
        writer.AddAttribute(kTypeAttribute, FormatString(L"%u", value.vt));
        writer.AddText(EscapeUnholdable(text));
        writer.EndElement();
    }
    writer.EndElement();
}

} // namespace
} // namespace hv::orv

Variant ConditionValue(const VARIANT& given)
{
    Variant value = WithoutReference(given);
    switch (value.vt)
    {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_INT:
        ThrowIfFailed(VariantChangeType(&value, &value, 0, VT_I4));
        break;
    case VT_UI4:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
    case VT_R4:
        ThrowIfFailed(VariantChangeType(&value, &value, 0, VT_R8));
        break;
    }
    return value;
}

ComPtr<hv::orv::IQueryConditionList> PortableQueryConditions(hv::orv::IQueryConditionList& list)
{
    const auto portable = MakeObject<hv::orv::CQueryConditionListImpl>();
    list.Reset();
    while (const auto condition = Adopt(list.Next()))
    {
        Variant given;
        *given.put() = condition->GetValue();
        Variant value;
        const HRESULT converted = hv::orv::PortableValue(given, value);
        // Running out of memory says nothing of the value, and must not be taken for a value that cannot travel.
        if (converted == E_OUTOFMEMORY)
            throw std::bad_alloc();
        if (FAILED(converted) || FAILED(portable->AddCondition(condition->GetEntity(), condition->GetAttribute(),
                                                               condition->GetOperator(), value)))
            return nullptr;
    }
    return portable;
}

String WriteQueryConditionsXml(hv::orv::IQueryConditionList& list)
{
    CXmlTextWriter writer;
    writer.StartElement(hv::orv::kRootTag);
    list.Reset();
    while (const auto condition = Adopt(list.Next()))
        hv::orv::WriteCondition(writer, *condition);
    return writer.GetResultSingleQuoted();
}

HRESULT ReadQueryConditionsXml(const String& text, hv::orv::IQueryConditionList** list)
{
    auto conditions = MakeObject<hv::orv::CQueryConditionListImpl>();
    const HRESULT result = ParseXmlText(text, hv::orv::kRootTag, MakeObject<hv::orv::RootTag>(*conditions).get());
    if (SUCCEEDED(result))
        *list = conditions.detach();
    return result;
}
