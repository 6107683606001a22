#include "InstanceTable.h"

#include <algorithm>

namespace DataCache
{

std::span<ToInstDa* const> InstanceTable::List() const noexcept
{
    if (m_retiredInOrder > 0)
    {
        std::erase_if(m_order, [](const ToInstDa* instance) { return !instance->IsValid(); });
        m_retiredInOrder = 0;
    }
    return m_order;
}

ToInstDa* InstanceTable::Find(std::int64_t id) const noexcept
{
    if (m_ascendingIds.empty())
        return nullptr;

    // Ids without gaps tell their own position.
    const std::uint64_t guess = static_cast<std::uint64_t>(id) - m_ascendingIds.front()->GetId();
    if (guess < m_ascendingIds.size() && m_ascendingIds[static_cast<std::size_t>(guess)]->GetId() == id)
        return m_ascendingIds[static_cast<std::size_t>(guess)];

    const auto ascending = std::ranges::lower_bound(m_ascendingIds, id, {}, &ToInstDa::GetId);
    if (ascending != m_ascendingIds.end() && (*ascending)->GetId() == id)
        return *ascending;
    const auto other = m_otherIds.find(id);
    return other != m_otherIds.end() ? other->second : nullptr;
}

ToInstDa& InstanceTable::Obtain(std::int64_t id)
{
    const bool highest = m_ascendingIds.empty() || m_ascendingIds.back()->GetId() < id;
    if (ToInstDa* known = highest ? nullptr : Find(id))
        return *known;

    ToInstDa& instance = m_objects.emplace_back(m_entity, id);
    if (highest)
        m_ascendingIds.push_back(&instance);
    else
        m_otherIds.emplace(id, &instance);
    ReserveIdsBelow(id + 1);
    return instance;
}

ToInstDa* InstanceTable::Admit(std::int64_t id)
{
    // A retired object that returns must not stand in the order twice.
    if (id < m_nextId)
        List();

    ToInstDa& instance = Obtain(id);
    if (instance.IsValid())
        return nullptr;
    m_order.push_back(&instance);
    instance.m_row = m_nextRow++;
    return &instance;
}

void InstanceTable::Retire(ToInstDa& instance) noexcept
{
    instance.m_row = ToInstDa::kNoRow;
    ++m_retiredInOrder;
}

void InstanceTable::RetireAll() noexcept
{
    for (ToInstDa* instance : m_order)
        instance->m_row = ToInstDa::kNoRow;
    m_order.clear();
    m_retiredInOrder = 0;
    m_nextRow = 0;
}

void InstanceTable::Mirror(const InstanceTable& other)
{
    RetireAll();
    m_order.reserve(other.Count());
    for (const ToInstDa* model : other.List())
    {
        ToInstDa& instance = Obtain(model->GetId());
        instance.m_row = model->m_row;
        m_order.push_back(&instance);
    }
    m_nextRow = other.m_nextRow;
    ReserveIdsBelow(other.m_nextId);
}

} // namespace DataCache
