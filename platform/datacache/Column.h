#pragma once

#include "BlockPool.h"
#include "ValueBuffer.h"

#include <datacache/Attribute.h>
#include <datacache/Values.h>

#include <memory>

namespace DataCache
{

/// Where an instance's values stand in its entity's columns.
using Row = std::uint32_t;

/// The values of one attribute for all instances of an entity. Rows that were never written cost nothing.
class Column : public Pooled
{
public:
    /// Null for a type that the cache does not store.
    static std::unique_ptr<Column> Make(const AttributeDa& attribute);

    virtual ~Column() = default;

    virtual ValuesDa Get(Row row) const noexcept = 0;
    /// Replaces `removeCount` values from `offset` on. The caller has checked the range and the type.
    virtual void Splice(Row row, int offset, int removeCount, ValuesDa values) = 0;
    /// Replaces the values with those of a buffer that `ValueBuffer::Of` made and nobody else holds, moving them. A
    /// reader keeps what it reads so: a copy of each text, with the one read freed beside it, would leave the heap a
    /// hole of that size for each, and Wine's heap walks all holes too small for a request at every request.
    virtual void Adopt(Row row, ValueBuffer values) = 0;

    /// Takes the instances that are no longer valid out of a row of references. A list leaves that to its next reader,
    /// so that deleting its members one by one costs one sweep.
    virtual void DropRetired(Row row) = 0;
    /// Does now what has been left to the readers.
    virtual void Sweep() noexcept {}

    /// Makes room for a list of `count` values, so that it can grow to that length without asking for more memory.
    /// False when the memory cannot be had; a scalar needs no room.
    virtual bool Reserve(Row, int) noexcept { return true; }
};

/// An attribute as one entity or one instance has it. Sub-entities share their base's definition.
struct Slot
{
    std::shared_ptr<AttributeDa> attribute;
    std::unique_ptr<Column> column;
};

/// The values of one attribute of one instance. Empty when there is no such attribute.
class Cell
{
public:
    Cell() = default;
    Cell(const Slot& slot, Row row) noexcept : m_slot(&slot), m_row(row) {}

    explicit operator bool() const noexcept { return m_slot != nullptr; }
    auto operator<=>(const Cell&) const = default;

    const AttributeDa& Attribute() const noexcept { return *m_slot->attribute; }
    ValuesDa Values() const noexcept { return m_slot->column->Get(m_row); }
    std::span<ToInstDa* const> References() const noexcept { return Values().As<ToInstDa*>(); }

    void Splice(int offset, int removeCount, ValuesDa values) const
    {
        m_slot->column->Splice(m_row, offset, removeCount, values);
    }
    void Assign(ValuesDa values) const { Splice(0, Values().count, values); }
    void Adopt(ValueBuffer values) const { m_slot->column->Adopt(m_row, std::move(values)); }
    void Append(ValuesDa values) const { Splice(Values().count, 0, values); }
    void DropRetired() const { m_slot->column->DropRetired(m_row); }
    bool Reserve(int count) const noexcept { return m_slot->column->Reserve(m_row, count); }

private:
    const Slot* m_slot = nullptr;
    Row m_row = 0;
};

} // namespace DataCache
