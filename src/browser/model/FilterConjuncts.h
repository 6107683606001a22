#pragma once

// A filter as the conditions that it joins by "and": the query dialogs show some of them and leave the rest alone.

#include <datacache/Filter.h>

#include <map>
#include <optional>
#include <vector>

/// The parts of the filter that are joined by "and" at its top, in order. A filter whose top joins by "or" is one part.
std::vector<ToFilterDa> SplitConjuncts(const ToFilterDa& filter);

/// What the query dialogs can show of the filter of `entity`: each part that is a single criterion on one of the
/// entity's own attributes that they list, whose first operand a list can show whole, the first for each attribute,
/// joined by "and".
ToFilterDa ShownPart(const ToFilterDa& filter, const ToEntityDa& entity);

/// The filter that `given` becomes when the dialog's edit of its `ShownPart` is `edited`: a shown criterion is replaced
/// by the edited one on its attribute where it stands, or dropped; every other part stays; criteria on attributes that
/// were not shown come last.
std::optional<ToFilterDa> MergeEdit(const std::optional<ToFilterDa>& given, const std::optional<ToFilterDa>& edited,
                                    const ToEntityDa& entity);

/// For each relation over which conditions are carried to an entity, the filters of the entities beyond it.
using CarriedSources = std::map<String, std::vector<const ToFilterDa*>>;

/// Drops the parts whose criteria were all carried there: each leads over a relation of `sources` to a criterion that a
/// filter beyond it has. Any other criterion over a relation is the filter's own.
void DropCarriedParts(ToFilterDa& filter, const CarriedSources& sources);
