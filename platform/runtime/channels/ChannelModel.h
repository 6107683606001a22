#pragma once

#include <datacache/Structure.h>
#include <runtime/NamedList.h>

#include <functional>
#include <map>
#include <unordered_map>

namespace orvcore
{

/// How a store holds one level of the channel model: the parent's list of references, whose inverse leads back.
struct Relation
{
    const wchar_t* children;
};

inline constexpr Relation kGroupRelation{L"groups"};
inline constexpr Relation kChannelRelation{L"channels"};

/// Root, groups and channels as they lie in a data cache (see docs/file-formats.md). The cache has the only copy; this
/// keeps indexes by name, which are made anew once the cache has been changed by other means. Failures are HRESULTs.
class ChannelModel
{
public:
    using Children = hv::orv::com::NamedList<ToInstDa*>;

    explicit ChannelModel(ToStructureDa& structure) noexcept : m_structure(structure) {}

    /// Null for a store without channel data.
    ToInstDa* FindRoot() const;
    static ToInstDa* FindParent(const ToInstDa& child, const Relation& relation);

    /// Good until the cache is changed by other means. A null parent has no children.
    Children& GetChildren(ToInstDa* parent, const Relation& relation);
    /// When `fill` throws, the new instance is deleted again.
    ToInstDa& AddChild(ToInstDa* parent, const Relation& relation, const String& name,
                       const std::function<void(ToInstDa&)>& fill = {});
    /// A root has no `relation` to a parent.
    void Rename(ToInstDa& instance, const Relation* relation, const String& name);
    /// Also deletes the channels of groups. The caller takes the instances out of their index.
    void Delete(std::vector<ToInstDa*> instances);
    /// Writes the order of the index to the cache.
    void StoreOrder(ToInstDa& parent, const Relation& relation);

    /// Makes a change that does not concern the indexes, or brings them up to date itself.
    void Edit(const std::function<void()>& change);

    long& ReservedSize(const ToInstDa& channel) { return m_reservedSizes[&channel]; }

private:
    void DropStaleIndexes() noexcept;

    ToStructureDa& m_structure;
    std::map<std::pair<const ToInstDa*, const Relation*>, Children> m_indexes;
    /// The state of the cache that the indexes show.
    std::uint64_t m_revision = 0;
    std::unordered_map<const ToInstDa*, long> m_reservedSizes;
};

} // namespace orvcore
