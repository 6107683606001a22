#include "browser/query/Conditions.h"

#include "base/datacache/ToConvertDa.h"
#include "browser/model/DateTimeText.h"
#include "browser/model/ITNBConfig.h"

#include <datacache/Structure.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace DataCache;

namespace
{

struct Operator
{
    std::wstring_view text;
    cSelOpDa code;
    /// A range needs two operands, so only a filter file can bring one.
    bool offered = true;
};

constexpr Operator kOperators[] = {
    {L"=", eLikeDa},    {L"<>", eNotEqualDa},       {L"<", eLessDa},           {L"<=", eLessOrEqualDa},
    {L">", eGreaterDa}, {L">=", eGreaterOrEqualDa}, {L"[]", eWithinDa, false}, {L"][", eOutsideDa, false},
};

constexpr wchar_t kEscapeCharacter = L'\x1b';

String OperatorText(cSelOpDa code)
{
    const auto found = std::ranges::find(kOperators, code == eEqualDa ? eLikeDa : code, &Operator::code);
    return found != std::end(kOperators) ? String(found->text) : String(L" ");
}

/// A missing or infinite value reads as the converter writes it, which the criterion builder reads back as the same.
template <std::floating_point T>
String FloatingText(T value)
{
    if (ToConvertDa::IsNoValue(value))
        return ToConvertDa::kNoValueText;
    if (std::isinf(value))
        return value > 0 ? ToConvertDa::kInfinityText : ToConvertDa::kNegativeInfinityText;
    return FormatString(L"%g", value);
}

/// Of the first operand.
String OperandText(ValuesDa operands)
{
    if (operands.count < 1)
        return {};
    switch (operands.type)
    {
    case eStringDa:
        return operands.As<String>().front();
    case eTimeDa: {
        const TimeStamp::Components time = operands.As<TimeStamp>().front().GetComponents();
        return FormatDateTimeText({time.year, time.month, time.day, time.hour, time.minute, time.second});
    }
    case kValueTypeOf<float>:
        return FloatingText(operands.As<float>().front());
    case kValueTypeOf<double>:
        return FloatingText(operands.As<double>().front());
    default:
        String text;
        return ConvertValues(&text, eStringDa, operands.data, operands.type, 1, L"D") == eOkDa ? text : String();
    }
}

/// The first criterion that a filter has for each attribute.
class CriterionIndex
{
public:
    explicit CriterionIndex(const std::optional<ToFilterDa>& filter)
    {
        if (!filter)
            return;
        for (const ToSelectCriterionDa* criterion : filter->GetSelectCriterions())
            m_criteria.emplace(criterion->GetLongAttributeName(), criterion);
    }

    const ToSelectCriterionDa* Find(const String& storeName) const
    {
        const auto found = m_criteria.find(storeName);
        return found != m_criteria.end() ? found->second : nullptr;
    }

private:
    std::map<String, const ToSelectCriterionDa*> m_criteria;
};

ConditionRow ReadCriterion(const String& attribute, const ToSelectCriterionDa* criterion)
{
    if (!criterion)
        return {attribute, {}, {}};
    return {attribute, OperatorText(criterion->GetOperator()), OperandText(criterion->GetOperands())};
}

bool Shows(const ConditionRow& row, const ToSelectCriterionDa& criterion)
{
    const ConditionRow shown = ReadCriterion(row.attribute, &criterion);
    return shown.operatorText.view() == row.operatorText.view() && shown.operand.view() == row.operand.view();
}

} // namespace

std::vector<String> OfferedOperators()
{
    std::vector<String> texts = {String()};
    for (const Operator& entry : kOperators)
    {
        if (entry.offered)
            texts.emplace_back(entry.text);
    }
    return texts;
}

std::vector<ConditionRow> ListConditions(const CIBrowseXFilter& browseFilter, const ToEntityDa& entity,
                                         const std::optional<ToFilterDa>& filter, bool allAttributes)
{
    const ITNBConfig& config = *browseFilter.GetConfig();
    const String representedBy = config.GetRepresentedBy(config.FindElementOfEntity(&entity));
    const auto namesInstances = [&](const String& name, const String& storeName) {
        const ToStructureDa& cache = entity.GetDastru();
        if (representedBy.empty())
            return cache.AreStringsEqual(storeName, L"name");
        return cache.AreStringsEqual(representedBy, name) || cache.AreStringsEqual(representedBy, storeName);
    };

    std::vector<String> names;
    browseFilter.FillAttributeNameList(browseFilter.GetEntityName(&entity), names);

    const CriterionIndex criteria(filter);
    std::vector<ConditionRow> rows;
    for (const String& name : names)
    {
        const String storeName = browseFilter.GetConvertedAttributeName(&entity, name);
        const ToSelectCriterionDa* criterion = criteria.Find(storeName);
        // A condition on the empty text has a row too, though its operand shows nothing.
        if (allAttributes || criterion || namesInstances(name, storeName))
            rows.push_back(ReadCriterion(name, criterion));
    }
    return rows;
}

FilterFromRows BuildFilter(const CIBrowseXFilter& browseFilter, const ToEntityDa& entity,
                           std::span<const ConditionRow> rows, const std::optional<ToFilterDa>& previous,
                           bool caseSensitive)
{
    const CriterionIndex previousCriteria(previous);
    ToSelectCriterionDa criterion;
    criterion.SetWildcards(L'?', L'*', kEscapeCharacter);
    criterion.SetCaseSensitivity(caseSensitive);

    ToFilterDa filter;
    for (int index = 0; index < std::ssize(rows); ++index)
    {
        const ConditionRow& row = rows[index];
        const auto chosen = std::ranges::find(kOperators, row.operatorText.view(), &Operator::text);
        if (chosen == std::end(kOperators))
            continue;

        // An empty operand states no condition, unless the row still reads as a condition on the empty text.
        const auto* held = previousCriteria.Find(browseFilter.GetConvertedAttributeName(&entity, row.attribute));
        if (held && Shows(row, *held))
            filter.AddConjunct(*held);
        else if (row.operand.empty())
            continue;
        else if (browseFilter.BuildSelectCriterion(criterion, &entity, row.attribute, chosen->code, row.operand))
            filter.AddConjunct(criterion);
        else
            return {.filter = {}, .badRow = index};
    }

    if (filter.CountSelectCriterions() == 0 || filter.Validate(entity) != eOkDa)
        return {};
    return {.filter = std::move(filter), .badRow = {}};
}
