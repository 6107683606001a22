#include "browse/ElementIds.h"

#include "base/com/HResult.h"

#include <runtime/Instance.h>

namespace
{

constexpr long kFirstIndex = 1;

} // namespace

void CElementIds::Bind(DispatchDriver elements) noexcept
{
    m_elements = std::move(elements);
    Invalidate();
}

std::optional<long> CElementIds::IdAt(long index) const
{
    const Variant object = DispatchDriver(m_elements.Call(L"Item", index).ToObject()).Get(L"Instance").value;
    const bool isObject = object.vt == VT_UNKNOWN || object.vt == VT_DISPATCH;
    const auto instance = isObject ? Query<IDataCacheInstance>(object.punkVal) : nullptr;
    return instance ? std::optional(instance->GetId()) : std::nullopt;
}

const CElementIds::Snapshot& CElementIds::Read()
{
    if (m_snapshot)
        return *m_snapshot;

    const DispatchResult count = m_elements.Get(L"Count");
    ThrowIfFailed(count.status);

    Snapshot snapshot;
    for (long index = kFirstIndex; index <= count.ToLong(); ++index)
    {
        if (const std::optional<long> id = IdAt(index); id && snapshot.indexes.emplace(*id, index).second)
            snapshot.ids.push_back(*id);
    }
    return m_snapshot.emplace(std::move(snapshot));
}

bool CElementIds::Remove(long id)
{
    // A host that empties the collection does so from the front, which needs no new reading after each removal.
    const bool isFirst = IdAt(kFirstIndex) == id;
    if (!isFirst && !Contains(id))
        return false;

    const long index = isFirst ? kFirstIndex : Read().indexes.at(id);
    Invalidate();
    return m_elements.Call(L"Remove", index).Succeeded();
}
