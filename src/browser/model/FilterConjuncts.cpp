/*
 * Takes filters apart at their top-level "and" and puts them together again, so that a dialog can
 * edit the simple conditions without touching the rest. SplitConjuncts is the base of everything
 * else: ShownPart picks the parts that can be shown, and MergeEdit makes the same choice again to
 * know which parts an edit may replace. DropCarriedParts uses the same split to take out
 * conditions that were copied over a relation. Showing and merging must therefore be given the
 * same list of attributes, or an edit would land on the wrong parts.
 */
#include "browser/model/FilterConjuncts.h"

#include <algorithm>
#include <cstring>
#include <map>

using namespace DataCache;

namespace
{

ToFilterDa FilterOf(std::span<const FilterElementDa> elements)
{
    ToFilterDa filter;
    for (const FilterElementDa& element : elements)
    {
        if (element.criterion)
            filter.AddFilterElement(*element.criterion);
        else
            filter.AddFilterElement(element.code);
    }
    return filter;
}

/// A list shows a text up to its first NUL, and the dialog would read back that much. It shows every operand.
bool CanShowOperand(const ToSelectCriterionDa& criterion)
{
    return std::ranges::none_of(criterion.GetOperands().As<String>(),
                                [](const String& text) { return text.view().find(L'\0') != std::wstring_view::npos; });
}

/// The criterion, when the part is one on a listed attribute of the entity's own whose operand a list can show whole,
/// and holds as it reads.
const ToSelectCriterionDa* PlainCriterion(const ToFilterDa& part, const ListedAttributes& listed)
{
    const std::span<const FilterElementDa> elements = part.GetFilterElements();
    if (elements.size() != 1 || !elements.front().criterion || elements.front().criterion->IsOverRelation())
        return nullptr;
    const ToSelectCriterionDa& criterion = *elements.front().criterion;
    if (!listed.contains(criterion.GetLongAttributeName()) || !CanShowOperand(criterion))
        return nullptr;
    return &criterion;
}

/// The parts that the dialogs show, by the attribute.
std::map<String, std::size_t> ShownParts(const std::vector<ToFilterDa>& parts, const ListedAttributes& listed)
{
    // The first part on an attribute wins, because emplace leaves an existing entry alone. With "a
    // > 1 and a < 9" only "a > 1" is shown, and the other part counts as hidden.
    std::map<String, std::size_t> shown;
    for (std::size_t index = 0; index < parts.size(); ++index)
    {
        if (const ToSelectCriterionDa* criterion = PlainCriterion(parts[index], listed))
            shown.emplace(criterion->GetLongAttributeName(), index);
    }
    return shown;
}

// "children.name" gives "children"; a name without a dot comes back whole. The search starts at
// the second character, so a leading dot does not end the step.
String FirstStep(const String& longName)
{
    return longName.substr(0, longName.find(L'.', 1));
}

bool SameOperands(DataCache::ValuesDa one, DataCache::ValuesDa other)
{
    if (one.type != other.type || one.count != other.count)
        return false;
    // Strings are compared by their text, since equal texts need not have equal bytes in the
    // array. The other types are compared as raw memory, the number of values times the length of
    // one.
    if (one.type == DataCache::eStringDa)
        return std::ranges::equal(one.As<String>(), other.As<String>(),
                                  [](const String& a, const String& b) { return a.view() == b.view(); });
    return std::memcmp(one.data, other.data, static_cast<std::size_t>(one.count) * GibWertLaenge(one.type)) == 0;
}

/// The case sensitivity does not count: the dialogs give every criterion the same.
bool IsCarriedFrom(const ToSelectCriterionDa& criterion, const String& relation, const ToFilterDa& source)
{
    // Cuts off the relation and the dot after it: "children.name" over "children" leaves "name",
    // as the entity beyond would call it.
    const String beyond = criterion.GetLongAttributeName().substr(relation.size() + 1);
    return std::ranges::any_of(source.GetSelectCriterions(), [&](const ToSelectCriterionDa* candidate) {
        return candidate->GetLongAttributeName() == beyond && candidate->GetOperator() == criterion.GetOperator() &&
               candidate->GetWildcards() == criterion.GetWildcards() &&
               SameOperands(candidate->GetKeptOperands(), criterion.GetKeptOperands());
    });
}

} // namespace

// Only codes outside all groups count. In "a and (b or c) and d" the elements run from 0 to 8 and
// the cuts are 1 and 7, with 9 added for the end, so the parts are [0, 1), [2, 7) and [8, 9). The
// "or" at 4 lies at depth 1 and does not matter. An empty filter gives no parts.
std::vector<ToFilterDa> SplitConjuncts(const ToFilterDa& filter)
{
    const std::span<const FilterElementDa> elements = filter.GetFilterElements();
    std::vector<std::size_t> cuts;
    int depth = 0;
    for (std::size_t index = 0; index < elements.size(); ++index)
    {
        const cFilterElemDa code = elements[index].code;
        depth += code == eOpenGroupDa ? 1 : code == eCloseGroupDa ? -1 : 0;
        if (depth != 0)
            continue;
        // "Or" binds less closely than "and": the whole filter is then one part.
        if (code == eOrDa)
            return {filter};
        if (code == eAndDa)
            cuts.push_back(index);
    }

    std::vector<ToFilterDa> parts;
    std::size_t begin = 0;
    cuts.push_back(elements.size());
    for (const std::size_t cut : cuts)
    {
        if (cut > begin)
            parts.push_back(FilterOf(elements.subspan(begin, cut - begin)));
        begin = cut + 1;
    }
    return parts;
}

ToFilterDa ShownPart(const ToFilterDa& filter, const ListedAttributes& listed)
{
    const std::vector<ToFilterDa> parts = SplitConjuncts(filter);
    // ShownParts is sorted by attribute; this turns it round so that the conditions keep their
    // order in the filter.
    std::map<std::size_t, String> inOrder;
    for (const auto& [attribute, index] : ShownParts(parts, listed))
        inOrder.emplace(index, attribute);

    ToFilterDa shown;
    for (const auto& [index, attribute] : inOrder)
        shown.AddConjunct(parts[index]);
    return shown;
}

// Say a, d and e are listed, the given filter is "a = 1 and (b = 2 or c = 3) and d = 4", and the
// edit is "a = 5 and e = 6". The first part is replaced, the group stays, d is dropped because the
// edit lacks it, and e is added: "a = 5 and (b = 2 or c = 3) and e = 6".
std::optional<ToFilterDa> MergeEdit(const std::optional<ToFilterDa>& given, const std::optional<ToFilterDa>& edited,
                                    const ListedAttributes& listed)
{
    if (!given)
        return edited;

    const std::vector<const ToSelectCriterionDa*> editedInOrder =
        edited ? edited->GetSelectCriterions() : std::vector<const ToSelectCriterionDa*>();
    std::map<String, const ToSelectCriterionDa*> editedCriteria;
    for (const ToSelectCriterionDa* criterion : editedInOrder)
        editedCriteria.emplace(criterion->GetLongAttributeName(), criterion);

    const std::vector<ToFilterDa> parts = SplitConjuncts(*given);
    const std::map<String, std::size_t> shown = ShownParts(parts, listed);
    ToFilterDa merged;
    for (std::size_t index = 0; index < parts.size(); ++index)
    {
        const ToSelectCriterionDa* criterion = PlainCriterion(parts[index], listed);
        const auto place = criterion ? shown.find(criterion->GetLongAttributeName()) : shown.end();
        // A second plain part on a shown attribute has another index than the shown one, so it
        // stays as it was.
        if (place == shown.end() || place->second != index)
            merged.AddConjunct(parts[index]);
        else if (const auto found = editedCriteria.find(place->first); found != editedCriteria.end())
            merged.AddConjunct(*found->second);
    }
    for (const ToSelectCriterionDa* criterion : editedInOrder)
    {
        if (!shown.contains(criterion->GetLongAttributeName()))
            merged.AddConjunct(*criterion);
    }
    if (merged.CountFilterElements() == 0)
        return std::nullopt;
    return merged;
}

void DropCarriedParts(ToFilterDa& filter, const CarriedSources& sources)
{
    const auto wasCarried = [&](const ToSelectCriterionDa* criterion) {
        if (!criterion->IsOverRelation())
            return false;
        const auto found = sources.find(FirstStep(criterion->GetLongAttributeName()));
        return found != sources.end() && std::ranges::any_of(found->second, [&](const ToFilterDa* source) {
                   return IsCarriedFrom(*criterion, found->first, *source);
               });
    };
    const auto isCarried = [&](const ToFilterDa& part) {
        const std::vector<const ToSelectCriterionDa*> criteria = part.GetSelectCriterions();
        // A part goes only as a whole: one criterion of its own keeps the entire group. The test
        // for empty is needed because all_of is true for no criteria.
        return !criteria.empty() && std::ranges::all_of(criteria, wasCarried);
    };

    ToFilterDa kept;
    for (const ToFilterDa& part : SplitConjuncts(filter))
    {
        if (!isCarried(part))
            kept.AddConjunct(part);
    }
    filter = std::move(kept);
}
