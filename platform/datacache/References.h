#pragma once

// References are stored on both sides of a relation, so that either side is read without a search. Everything that
// changes one goes through here, and leaves the two sides in step, with no reference null, doubled or gone.

#include "Column.h"

class ToStructureDa;

namespace DataCache
{

bool CanPointAt(const AttributeDa& reference, const ToEntityDa& entity) noexcept;

/// `Cell::Splice` for a reference attribute of `source`.
cErrCodeDa SpliceReferences(ToInstDa& source, Cell cell, int offset, int removeCount,
                            std::span<ToInstDa* const> targets);

/// Retires valid instances of `structure`, and removes every reference to them.
void RetireInstances(ToStructureDa& structure, std::span<ToInstDa* const> instances);
/// Needed before a retired instance becomes valid again, or the lists that have not been read since would keep it.
void SweepRetiredInstances(ToStructureDa& structure) noexcept;

/// Why the references of a file cannot stand, and the cell where the file gave them. Empty when they can.
struct ReferenceProblem
{
    String reason;
    const ToInstDa* source = nullptr;
    const AttributeDa* attribute = nullptr;
};

/// For references that were stored as a file gave them: adds the other side where it is missing. Gives the reason
/// when they point at nothing, are doubled or contradict each other.
ReferenceProblem CompleteReferences(ToStructureDa& structure);

} // namespace DataCache
