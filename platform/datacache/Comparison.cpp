#include "Comparison.h"

#include "KeptText.h"
#include "TextMatch.h"
#include "ValueBuffer.h"
#include "ValueText.h"

#include <datacache/Tokens.h>

#include <algorithm>
#include <optional>

namespace DataCache
{
namespace
{

/// Holds every integer and every floating value of the cache exactly.
using Number = long double;
static_assert(std::numeric_limits<Number>::digits >= 64);

/// `order(operand)` compares the value with one operand. A missing operand is unordered: no value equals it, lies
/// before or after it, or lies within or outside a range that it bounds.
template <class Operand, class Order>
bool Meets(cSelOpDa selectOperator, const std::vector<Operand>& operands, Order&& order)
{
    const auto equals = [&](const Operand& operand) { return order(operand) == 0; };
    switch (selectOperator)
    {
    case eEqualDa:
    case eLikeDa:
        return std::ranges::any_of(operands, equals);
    case eNotEqualDa:
        return std::ranges::none_of(operands, equals);
    case eLessDa:
        return order(operands.front()) < 0;
    case eLessOrEqualDa:
        return order(operands.front()) <= 0;
    case eGreaterDa:
        return order(operands.front()) > 0;
    case eGreaterOrEqualDa:
        return order(operands.front()) >= 0;
    case eWithinDa:
        return order(operands.front()) >= 0 && order(operands.back()) <= 0;
    case eOutsideDa: {
        // Without both bounds there is no range to lie outside of.
        const std::partial_ordering first = order(operands.front());
        const std::partial_ordering last = order(operands.back());
        const bool bounded = first != std::partial_ordering::unordered && last != std::partial_ordering::unordered;
        return bounded && (first < 0 || last > 0);
    }
    }
    return false;
}

bool IsMissing(const String& text) noexcept
{
    return IsMissingText(text);
}

template <class T>
bool IsMissing(const T& value)
{
    return ToConvertDa::IsNoValue(value);
}

template <class T, class Test>
Comparison AnyValue(Test test)
{
    return [test = std::move(test)](ValuesDa values) {
        return std::ranges::any_of(values.As<T>(), [&](const T& value) { return test(value) && !IsMissing(value); });
    };
}

/// Texts stay as the cache keeps them; to another type they convert as given ones.
template <class T>
std::optional<std::vector<T>> OperandsAs(const ToSelectCriterionDa& criterion, const ToConvertDa& converter)
{
    const ValueBuffer given = GivenTexts(criterion.GetKeptOperands());
    const ValuesDa source = std::is_same_v<T, String> ? criterion.GetKeptOperands() : given.values;
    std::vector<T> operands(source.count);
    if (ConvertInto(operands.data(), kValueTypeOf<T>, source, converter) != eOkDa)
        return std::nullopt;
    return operands;
}

/// A missing operand matches no text.
std::function<bool(std::wstring_view)> MatchPatterns(const ToSelectCriterionDa& criterion)
{
    std::vector<Pattern> patterns;
    for (const String& operand : criterion.GetKeptOperands().As<String>())
    {
        if (!IsMissing(operand))
            patterns.emplace_back(GivenText(operand), criterion.GetWildcards(), criterion.GetCaseSensitivity());
    }
    return [patterns](std::wstring_view text) {
        return std::ranges::any_of(patterns, [&](const Pattern& pattern) { return pattern.Matches(text); });
    };
}

bool HasPatterns(const ToSelectCriterionDa& criterion) noexcept
{
    return criterion.GetOperator() == eLikeDa && criterion.GetKeptOperands().type == eStringDa;
}

Comparison CompareTexts(const ToSelectCriterionDa& criterion, const ToConvertDa& converter)
{
    if (HasPatterns(criterion))
        return AnyValue<String>(
            [matches = MatchPatterns(criterion)](const String& value) { return matches(GivenText(value)); });

    const auto operands = OperandsAs<String>(criterion, converter);
    if (!operands)
        return nullptr;
    return AnyValue<String>([criterion, operands = *operands](const String& value) {
        return Meets(criterion.GetOperator(), operands, [&](const String& operand) -> std::partial_ordering {
            // Not even the text that reads like it.
            if (IsMissing(operand))
                return std::partial_ordering::unordered;
            return CompareText(GivenText(value), GivenText(operand), criterion.GetCaseSensitivity());
        });
    });
}

Comparison CompareTimes(const ToSelectCriterionDa& criterion, const ToConvertDa& converter)
{
    const auto operands = OperandsAs<TimeStamp>(criterion, converter);
    if (!operands)
        return nullptr;
    return AnyValue<TimeStamp>([selectOperator = criterion.GetOperator(), operands = *operands](TimeStamp value) {
        return Meets(selectOperator, operands, [&](TimeStamp operand) {
            return IsMissing(operand) ? std::partial_ordering::unordered : value <=> operand;
        });
    });
}

/// Exactly, so that a 64-bit value is met by its own digits, signed or not.
std::optional<Number> ReadInteger(std::wstring_view text)
{
    if (const auto integer = ParseValue<std::int64_t>(text))
        return *integer;
    if (const auto large = ParseValue<std::uint64_t>(text))
        return *large;
    return std::nullopt;
}

/// As a user types one: blanks around it are ignored, and a comma serves as the decimal point.
std::optional<Number> ReadNumber(const String& typed)
{
    std::wstring text(BlankEx(typed).view());
    std::ranges::replace(text, L',', L'.');
    if (const std::optional<Number> integer = ReadInteger(text))
        return integer;
    return ParseValue<double>(text);
}

/// Nothing unless every operand is a number or the text of one. A missing one becomes a NaN, which is unordered.
std::optional<std::vector<Number>> NumbersOf(ValuesDa operands)
{
    std::vector<Number> numbers;
    VisitElementType(operands.type, [&]<class T>(std::type_identity<T>) {
        if constexpr (NumericElement<T>)
        {
            for (const T& operand : operands.As<T>())
                numbers.push_back(IsMissing(operand) ? std::numeric_limits<Number>::quiet_NaN() : operand);
        }
    });
    for (const String& text : operands.As<String>())
    {
        if (const std::optional<Number> number = ReadNumber(text))
            numbers.push_back(*number);
    }
    return std::ssize(numbers) == operands.count ? std::optional(numbers) : std::nullopt;
}

template <NumericElement T>
Comparison CompareNumbers(const ToSelectCriterionDa& criterion)
{
    std::optional<std::vector<Number>> operands = NumbersOf(criterion.GetKeptOperands());
    if (!operands && HasPatterns(criterion))
        return AnyValue<T>([matches = MatchPatterns(criterion)](T value) { return matches(WriteValue(value)); });
    if (!operands)
        return nullptr;

    // Otherwise a stored 0.1 would not equal a typed one.
    if constexpr (std::is_same_v<T, float>)
        std::ranges::transform(*operands, operands->begin(), [](Number number) { return static_cast<float>(number); });

    return AnyValue<T>([selectOperator = criterion.GetOperator(), operands = *operands](T value) {
        return Meets(selectOperator, operands, [&](Number operand) { return static_cast<Number>(value) <=> operand; });
    });
}

} // namespace

Comparison MakeComparison(const ToSelectCriterionDa& criterion, cValTypDa type, const ToConvertDa& converter)
{
    if (type == eStringDa)
        return CompareTexts(criterion, converter);
    if (type == eTimeDa)
        return CompareTimes(criterion, converter);

    Comparison comparison;
    VisitElementType(type, [&]<class T>(std::type_identity<T>) {
        if constexpr (NumericElement<T>)
            comparison = CompareNumbers<T>(criterion);
    });
    return comparison;
}

} // namespace DataCache
