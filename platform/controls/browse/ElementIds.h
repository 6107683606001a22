#pragma once

#include <winkit/DispatchDriver.h>

#include <optional>
#include <unordered_map>
#include <vector>

/// One of the tree node browser's collections of elements, as the ids of their instances. It is read once for each
/// change, so that walking it by index stays linear.
class CElementIds
{
public:
    void Bind(DispatchDriver elements) noexcept;
    /// To be called whenever the collection has changed.
    void Invalidate() noexcept { m_snapshot.reset(); }

    /// Valid until the next change.
    const std::vector<long>& GetIds() { return Read().ids; }
    bool Contains(long id) { return Read().indexes.contains(id); }
    /// False when the instance is not here.
    bool Remove(long id);

private:
    struct Snapshot
    {
        std::vector<long> ids;
        /// As the collection counts.
        std::unordered_map<long, long> indexes;
    };

    const Snapshot& Read();
    std::optional<long> IdAt(long index) const;

    DispatchDriver m_elements;
    std::optional<Snapshot> m_snapshot;
};
