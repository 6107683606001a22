#include "browser/query/Conditions.h"

#include "base/datacache/ToConvertDa.h"
#include "browser/model/DateTimeText.h"
#include "browser/model/ITNBConfig.h"
#include "browser/query/OperandList.h"

#include <datacache/Structure.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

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

template <std::floating_point T>
std::string ShortestDigits(T value)
{
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

/// A missing or infinite value reads as the converter writes it, which the criterion builder reads back as the same.
/// Any other value is written with the fewest digits that read back as it, so that an edit of another operand in the
/// same cell, or of the operator, keeps it to its last digit. The builder reads a float as a double and refuses one
/// beyond the float's range, where the fewest digits of the largest floats round up: those get the double's digits.
template <std::floating_point T>
String FloatingText(T value)
{
    if (ToConvertDa::IsNoValue(value))
        return ToConvertDa::kNoValueText;
    if (std::isinf(value))
        return value > 0 ? ToConvertDa::kInfinityText : ToConvertDa::kNegativeInfinityText;
    std::string digits = ShortestDigits(value);
    if (std::abs(std::strtod(digits.c_str(), nullptr)) > std::numeric_limits<T>::max())
        digits = ShortestDigits(static_cast<double>(value));
    return String(std::wstring(digits.begin(), digits.end()));
}

std::vector<String> OperandTexts(ValuesDa operands)
{
    std::vector<String> texts;
    switch (operands.type)
    {
    case eStringDa:
        texts.assign(operands.As<String>().begin(), operands.As<String>().end());
        break;
    case eTimeDa:
        for (const TimeStamp& time : operands.As<TimeStamp>())
        {
            const TimeStamp::Components parts = time.GetComponents();
            texts.push_back(
                FormatDateTimeText({parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second}));
        }
        break;
    case kValueTypeOf<float>:
        for (const float value : operands.As<float>())
            texts.push_back(FloatingText(value));
        break;
    case kValueTypeOf<double>:
        for (const double value : operands.As<double>())
            texts.push_back(FloatingText(value));
        break;
    default:
        texts.resize(std::max(operands.count, 0));
        if (ConvertValues(texts.data(), eStringDa, operands.data, operands.type, operands.count, L"D") != eOkDa)
            texts.clear();
    }
    return texts;
}

/// Every operand, so that an edit of one of them keeps the others.
String OperandText(ValuesDa operands)
{
    if (operands.count < 1)
        return {};
    return JoinOperands(OperandTexts(operands));
}

/// Within or outside a range: its two ends. Before or after a value: that value. Equal or not: any number of values.
bool FitsOperator(cSelOpDa code, std::size_t count) noexcept
{
    switch (code)
    {
    case eWithinDa:
    case eOutsideDa:
        return count == 2;
    case eLikeDa:
    case eEqualDa:
    case eNotEqualDa:
        return count >= 1;
    default:
        return count == 1;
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
    bool built = false;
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
        else
        {
            const std::optional<std::vector<String>> operands = SplitOperands(row.operand);
            if (!operands)
                return {.filter = {}, .badRow = index, .problem = OperandProblem::eUnreadableList};
            if (!FitsOperator(chosen->code, operands->size()))
                return {.filter = {}, .badRow = index, .problem = OperandProblem::eWrongCount};
            if (!browseFilter.BuildSelectCriterion(criterion, &entity, row.attribute, chosen->code, *operands))
                return {.filter = {}, .badRow = index, .problem = OperandProblem::eNoValue};
            filter.AddConjunct(criterion);
            built = true;
        }
    }

    if (filter.CountSelectCriterions() == 0 || filter.Validate(entity) != eOkDa)
        return {.built = built};
    return {.filter = std::move(filter), .built = built};
}
