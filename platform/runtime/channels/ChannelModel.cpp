/*
 * Finds, adds, renames, reorders and deletes the instances of the channel tree, with name indexes
 * over the lists in the cache. Lookups compare the cache's revision with the one the indexes were
 * made for and discard all of them on a difference. Changes run through `Edit`, which takes over
 * the new revision, so a change made there must also leave the indexes right.
 */
#include "channels/ChannelModel.h"

#include "base/ScopeExit.h"
#include "store/Values.h"

namespace orvcore
{

ToInstDa* ChannelModel::FindRoot() const
{
    // A property of the structure names the root's entity. Instances count from 1, so this is its
    // first one.
    const ToEntityDa* entity = m_structure.GetEntityByName(m_structure.GetProperty(L"root"));
    return entity ? entity->GetInstance(1) : nullptr;
}

// Walks the child's attributes, from 1 until there is none, for a filled one whose inverse is the
// relation's list. For `kGroupRelation`, that is the attribute whose inverse is called "groups".
ToInstDa* ChannelModel::FindParent(const ToInstDa& child, const Relation& relation)
{
    for (int index = 1; const DataCache::AttributeDa* attribute = child.GetAttribute(index); ++index)
    {
        const auto parents = child.PeekValues(index).As<ToInstDa*>();
        if (!parents.empty() && attribute->inverse && attribute->inverse->name == relation.children)
            return parents.front();
    }
    return nullptr;
}

void ChannelModel::DropStaleIndexes() noexcept
{
    // The exchange stores the current revision and compares the former one with it. After a drop,
    // references that `GetChildren` gave out earlier are dangling.
    if (std::exchange(m_revision, m_structure.GetRevision()) != m_structure.GetRevision())
        m_indexes.clear();
}

void ChannelModel::Edit(const std::function<void()>& change)
{
    // Has to come before the change. With indexes made at revision 7, a foreign change to 8 and
    // this one to 9, storing 9 at the end would otherwise hide the foreign change.
    DropStaleIndexes();
    change();
    // Not reached when `change` throws. If the revision has moved by then, the next check discards
    // the indexes.
    m_revision = m_structure.GetRevision();
}

ChannelModel::Children& ChannelModel::GetChildren(ToInstDa* parent, const Relation& relation)
{
    DropStaleIndexes();
    const auto [index, isNew] = m_indexes.try_emplace({parent, &relation});
    Children& children = index->second;
    if (isNew && parent)
    {
        // Without this, an exception halfway would leave a partly filled index that later calls
        // take for complete.
        ScopeExit dropUnfinished([&] { m_indexes.erase({parent, &relation}); });
        for (ToInstDa* child : parent->PeekValues(relation.children).As<ToInstDa*>())
            children.Append(children.MakeUniqueName(ReadText(*child, L"name")), child);
        dropUnfinished.Dismiss();
    }
    return children;
}

ToInstDa& ChannelModel::AddChild(ToInstDa* parent, const Relation& relation, const String& name,
                                 const std::function<void(ToInstDa&)>& fill)
{
    ToEntityDa* entity = parent && parent->IsValid() ? parent->GetMyEntity()->GetAttRef(relation.children) : nullptr;
    if (!entity)
        ThrowHResult(E_NOTIMPL);

    // The reference stays good inside `Edit` below, since the check there finds the same revision
    // as the one just made here.
    Children& siblings = GetChildren(parent, relation);
    const String uniqueName = siblings.MakeUniqueName(name);
    ToInstDa* child = nullptr;
    Edit([&] {
        child = entity->CreateInstance();
        if (!child)
            ThrowHResult(E_OUTOFMEMORY);
        try
        {
            // The name and the attributes are written before the parent refers to the child, and
            // the index comes last, so it gains no entry for a child that could not be linked.
            Check(child->SetValues(L"name", uniqueName));
            if (fill)
                fill(*child);
            Check(parent->AddVal(relation.children, child));
            siblings.Append(uniqueName, child);
        }
        catch (...)
        {
            m_structure.DeleteInstance(child);
            throw;
        }
    });
    return *child;
}

void ChannelModel::Rename(ToInstDa& instance, const Relation* relation, const String& name)
{
    ToInstDa* parent = relation ? FindParent(instance, *relation) : nullptr;
    // Without a parent there are no siblings, so the name is written as it is.
    if (!parent)
        return Edit([&] { Check(instance.SetValues(L"name", name)); });

    Children& siblings = GetChildren(parent, *relation);
    const String oldName = ReadText(instance, L"name");
    const bool indexedByName = siblings.Contains(oldName) && siblings.At(oldName) == &instance;
    // Keeping its own name must skip `MakeUniqueName`, which would find the instance's own entry
    // and add a suffix.
    const String newName = indexedByName && name == oldName ? name : siblings.MakeUniqueName(name);
    const auto write = [&] { Check(instance.SetValues(L"name", newName)); };

    // The second of two namesakes in a file has a suffix only in the index, which must then be made anew.
    if (!indexedByName)
        return write();
    Edit([&] {
        write();
        siblings.Rename(oldName, newName);
    });
}

void ChannelModel::Delete(std::vector<ToInstDa*> instances)
{
    // The loop appends channels to `instances`, which may move its storage, so it walks a copy.
    const std::vector<ToInstDa*> parents = instances;
    for (const ToInstDa* parent : parents)
    {
        const auto channels = parent->PeekValues(kChannelRelation.children).As<ToInstDa*>();
        instances.insert(instances.end(), channels.begin(), channels.end());
        // The index is keyed by the address of the group, which is about to be deleted.
        m_indexes.erase({parent, &kChannelRelation});
    }
    Edit([&] { m_structure.DeleteInstances(instances); });
}

void ChannelModel::StoreOrder(ToInstDa& parent, const Relation& relation)
{
    std::vector<ToInstDa*> order;
    for (const auto& child : GetChildren(&parent, relation))
        order.push_back(child.value);
    Edit([&] { Check(parent.SetValues(relation.children, order)); });
}

} // namespace orvcore
