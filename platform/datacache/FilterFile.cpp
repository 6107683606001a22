/*
 * Reads and writes the filters of a structure as text. `ReadFilters` takes one block per entity,
 * `ReadFilter` its elements, and `ReadCriterion` a criterion with its operator, type and values;
 * `WriteFilters` and `WriteCriterion` put out the same grammar from the same two spelling tables,
 * so a change to one side needs its match on the other. Elements are collected without regard to
 * their order, and `Validate` then tests each whole filter against its entity. An error in the
 * text ends the reading with an exception, and no filters are returned.
 */
#include "FilterFile.h"

#include "FilterMatcher.h"
#include "Scanner.h"
#include "TextMatch.h"
#include "ValueText.h"

#include <algorithm>

namespace DataCache
{
namespace
{

template <class Code>
struct Spelling
{
    Code code;
    std::wstring_view token;
};

constexpr Spelling<cFilterElemDa> kElements[] = {
    {eAndDa, L"and"}, {eOrDa, L"or"}, {eNotDa, L"not"}, {eOpenGroupDa, L"("}, {eCloseGroupDa, L")"}};

constexpr Spelling<cSelOpDa> kOperators[] = {
    {eEqualDa, L"="},        {eNotEqualDa, L"<>"},     {eLessDa, L"<"},
    {eLessOrEqualDa, L"<="}, {eGreaterDa, L">"},       {eGreaterOrEqualDa, L">="},
    {eWithinDa, L"within"},  {eOutsideDa, L"outside"}, {eLikeDa, L"like"}};

template <class Code, std::size_t Count>
std::optional<Code> AcceptOneOf(Scanner& scanner, const Spelling<Code> (&spellings)[Count])
{
    for (const Spelling<Code>& spelling : spellings)
    {
        if (scanner.Accept(spelling.token))
            return spelling.code;
    }
    return std::nullopt;
}

template <class Code, std::size_t Count>
std::wstring Spell(Code code, const Spelling<Code> (&spellings)[Count])
{
    // The code must be in the table, as the result of the search is used without a test.
    // `kOperators` therefore has to hold each operator that `ToSelectCriterionDa::Set` accepts,
    // and `eCriterionDa` must not come here with `kElements`.
    return std::wstring(std::ranges::find(spellings, code, &Spelling<Code>::code)->token);
}

constexpr std::wstring_view kNoBlobs = L"blobs cannot be filtered";

/// Whether the criterion, which may fail to fit for other reasons too, stands on a blob.
bool IsOnBlob(const ToSelectCriterionDa& criterion, const ToEntityDa& entity)
{
    // A filter of one criterion gets the same check as the whole filter would, so a blob is
    // recognised early and reported at the criterion's own line.
    ToFilterDa alone;
    alone.AddFilterElement(criterion);
    return alone.Validate(entity) == eNotSupportedDa;
}

ToSelectCriterionDa ReadCriterion(Scanner& scanner, const ToEntityDa& entity)
{
    const String longName(scanner.ReadText());
    const int line = scanner.GetLine();
    const std::optional<cSelOpDa> selectOperator = AcceptOneOf(scanner, kOperators);
    if (!selectOperator)
        scanner.Fail(L"an operator is missing");

    ToSelectCriterionDa criterion;
    const cValTypDa type = scanner.ReadType();
    if (type == eBlobDa)
        ThrowSyntaxError(line, kNoBlobs);
    const ValueBuffer operands = scanner.ReadValues(type);
    // The file holds texts in their kept form, matching `GetKeptOperands` in `WriteCriterion`.
    if (criterion.Set(longName, *selectOperator, operands.values, eKeptTextsDa) != eOkDa)
        scanner.Fail(L"the criterion is incomplete");
    criterion.SetCaseSensitivity(!scanner.Accept(L"nocase"));
    if (scanner.Accept(L"wildcards"))
    {
        const std::wstring text = scanner.ReadText();
        std::vector<char32_t> wildcards;
        for (std::size_t position = 0; position < text.size();)
            wildcards.push_back(ReadCharacter(text, position));
        if (wildcards.size() != 3)
            scanner.Fail(L"expected three wildcard characters");
        // Such a character takes two elements of the string where `wchar_t` has 16 bits, as on
        // Windows; without this check, `text[0]` to `text[2]` would not be the three characters.
        if (std::ranges::any_of(wildcards, [](char32_t wildcard) { return wildcard >= kFirstBeyondBasicPlane; }))
            scanner.Fail(L"a wildcard character cannot lie beyond U+FFFF");
        criterion.SetWildcards(text[0], text[1], text[2]);
    }
    if (IsOnBlob(criterion, entity))
        ThrowSyntaxError(line, kNoBlobs);
    return criterion;
}

/// How deep the operand that comes next stands, as the matcher counts: a "not" and a group are a level more for what
/// they hold. A sequence that the matcher would refuse for other reasons is followed as far as it goes.
class Nesting
{
public:
    int Depth() const noexcept { return static_cast<int>(m_open.size()); }

    // For `not ( a )` the stack grows to `not`, `(`; `a` stops at the group and removes nothing;
    // `)` takes the group away and, the operand now being whole, the `not` as well. An unmatched
    // `)` changes nothing and is left for `Validate` to refuse.
    void Take(cFilterElemDa code)
    {
        if (code == eNotDa || code == eOpenGroupDa)
            m_open.push_back(code);
        else if (code == eCriterionDa)
            EndOperand();
        else if (code == eCloseGroupDa && !m_open.empty() && m_open.back() == eOpenGroupDa)
        {
            m_open.pop_back();
            EndOperand();
        }
    }

private:
    /// The "not"s before a whole operand end with it.
    void EndOperand()
    {
        while (!m_open.empty() && m_open.back() == eNotDa)
            m_open.pop_back();
    }

    std::vector<cFilterElemDa> m_open;
};

ToFilterDa ReadFilter(Scanner& scanner, const ToEntityDa& entity)
{
    ToFilterDa filter;
    Nesting nesting;
    scanner.Expect(L"{");
    while (!scanner.Accept(L"}"))
    {
        const std::optional<cFilterElemDa> code = AcceptOneOf(scanner, kElements);
        if (code)
            filter.AddFilterElement(*code);
        else
            filter.AddFilterElement(ReadCriterion(scanner, entity));

        const cFilterElemDa taken = code.value_or(eCriterionDa);
        const bool beginsOperand = taken == eNotDa || taken == eOpenGroupDa || taken == eCriterionDa;
        // Tested before `Take`, since an element stands at the depth left by those before it.
        // After 200 `not`s a criterion is still accepted; after 201 the depth is 201 and reading
        // stops, just where the matcher would refuse.
        if (beginsOperand && nesting.Depth() > kMaxFilterDepth)
            scanner.Fail(L"the filter nests more than " + std::to_wstring(kMaxFilterDepth) + L" levels deep");
        nesting.Take(taken);
    }
    return filter;
}

std::wstring WriteCriterion(const ToSelectCriterionDa& criterion)
{
    const ValuesDa operands = criterion.GetKeptOperands();
    std::wstring text = QuoteName(criterion.GetLongAttributeName()) + L" " +
                        Spell(criterion.GetOperator(), kOperators) + L" " + std::wstring(TypeKeyword(operands.type)) +
                        L" " + WriteValues(operands, operands.count > 1);
    if (!criterion.GetCaseSensitivity())
        text += L" nocase";
    // The order of the three must be that in which `ReadCriterion` hands them to `SetWildcards`.
    if (const WildcardsDa& wildcards = criterion.GetWildcards(); wildcards != WildcardsDa())
        text += L" wildcards " + Quote(std::wstring{wildcards.one, wildcards.many, wildcards.escape});
    return text;
}

} // namespace

std::map<const ToEntityDa*, ToFilterDa> ReadFilters(std::wstring_view text, const ToStructureDa& structure)
{
    std::map<const ToEntityDa*, ToFilterDa> filters;
    Scanner scanner(text);
    scanner.Expect(L"filters");
    while (scanner.Accept(L"filter"))
    {
        const std::wstring name = scanner.ReadText();
        const ToEntityDa* entity = structure.GetEntityByName(name);
        if (!entity)
            scanner.Fail(L"unknown entity '" + name + L"'");
        if (filters.contains(entity))
            scanner.Fail(L"a second filter for '" + name + L"'");

        // Empty braces give a filter without elements, which fits; `SetFilter` takes such a filter
        // as removing the current one.
        const ToFilterDa& filter = filters[entity] = ReadFilter(scanner, *entity);
        if (filter.Validate(*entity) != eOkDa)
            scanner.Fail(L"the filter does not fit '" + name + L"'");
    }
    scanner.ExpectEnd();
    return filters;
}

std::wstring WriteFilters(const ToStructureDa& structure)
{
    std::wstring text = L"filters\n";
    for (const ToEntityDa* entity : structure.ListEntities())
    {
        if (!entity->GetFilter())
            continue;
        text += L"\nfilter " + QuoteName(entity->GetName()) + L" {\n   ";
        for (const FilterElementDa& element : entity->GetFilter()->GetFilterElements())
        {
            // The block's opening ends in three spaces and the first element adds one, so a line
            // begun by `and` or `or` after four spaces lines up with it.
            text += element.code == eAndDa || element.code == eOrDa ? L"\n    " : L" ";
            text += element.criterion ? WriteCriterion(*element.criterion) : Spell(element.code, kElements);
        }
        text += L"\n}\n";
    }
    return text + L"\nend\n";
}

} // namespace DataCache
