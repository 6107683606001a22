#pragma once

#include "Column.h"

#include <datacache/Instance.h>

namespace DataCache
{

/// The instance objects of one entity: their order, their rows and the index of their ids. There is one object for
/// each id that the entity has ever had, so an id that returns with a refresh finds its old object.
class InstanceTable
{
public:
    static constexpr std::int64_t kHighestId = INT64_MAX - 1;

    explicit InstanceTable(ToEntityDa& entity) : m_entity(entity) {}

    static Row RowOf(const ToInstDa& instance) noexcept { return instance.m_row; }

    int Count() const noexcept { return static_cast<int>(m_order.size() - m_retiredInOrder); }
    std::span<ToInstDa* const> List() const noexcept;

    /// The object of an id, valid or not; null when the id was never used.
    ToInstDa* Find(std::int64_t id) const noexcept;
    /// `Find`, making an object that is not yet valid for a new id.
    ToInstDa& Obtain(std::int64_t id);

    /// Makes the object of an id valid, as the last instance and with a row of its own; null when it is valid already.
    ToInstDa* Admit(std::int64_t id);
    void Retire(ToInstDa& instance) noexcept;
    void RetireAll() noexcept;
    /// Takes over the ids, the order and the rows of another table.
    void Mirror(const InstanceTable& other);

    std::int64_t GetNextId() const noexcept { return m_nextId; }
    void ReserveIdsBelow(std::int64_t nextId) noexcept { m_nextId = std::max(m_nextId, nextId); }

private:
    ToEntityDa& m_entity;
    PooledDeque<ToInstDa> m_objects;
    /// Ids mostly arrive in ascending order; only the others need a hash entry.
    PooledVector<ToInstDa*> m_ascendingIds;
    PooledMap<std::int64_t, ToInstDa*> m_otherIds;
    /// Retired instances are swept out by the next reader, so that deleting many costs one sweep.
    mutable PooledVector<ToInstDa*> m_order;
    mutable std::size_t m_retiredInOrder = 0;
    Row m_nextRow = 0;
    std::int64_t m_nextId = 1;
};

} // namespace DataCache
