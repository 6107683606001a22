/*
 * Shares the add, remove and swap logic of named child lists between groups and channels. Each
 * access asks the channel model for the index of the parent and relation, so the collection holds
 * no list of its own and sees changes made through other objects. Derived classes supply
 * `Present`, which turns an instance into an interface.
 */
#pragma once

#include "store/Store.h"

#include <runtime/CollectionImpl.h>

namespace orvcore
{

/// The groups of a root or the channels of a group, as the store has them at each call.
template <class Interface>
class ChildCollection : public hv::orv::com::tNamedListImpl<Interface, ToInstDa*>
{
public:
    ChildCollection(Store& store, ToInstDa* parent, const Relation& relation)
        : m_store(&store), m_parent(parent), m_relation(relation)
    {
    }

    HRESULT RemoveAll() final
    {
        std::vector<ToInstDa*> children;
        for (const auto& child : Items())
            children.push_back(child.value);
        m_store->Channels().Delete(std::move(children));
        // `Delete` marks the indexes as current but leaves this one alone, so it would go on
        // listing deleted instances.
        Items().Clear();
        return S_OK;
    }

    HRESULT Swap(const long& first, const long& second) noexcept final
    {
        return GuardHResult([&] {
            Items().Swap(first, second);
            // The swap touches only the index, so the new order must be written to the cache,
            // where it outlasts a rebuild.
            m_store->Channels().StoreOrder(*m_parent, m_relation);
        });
    }

protected:
    Store& Owner() const noexcept { return *m_store; }

    ToInstDa& AddChild(const String& name, const std::function<void(ToInstDa&)>& fill = {})
    {
        return m_store->Channels().AddChild(m_parent, m_relation, name, fill);
    }

private:
    ChannelModel::Children& Items() final { return m_store->Channels().GetChildren(m_parent, m_relation); }
    void OnRemove(ToInstDa* const& child) final { m_store->Channels().Delete({child}); }

    ComPtr<Store> m_store;
    ToInstDa* m_parent;
    // The model finds indexes by the address of the relation, so this must be one of the shared
    // constants, not a copy of one.
    const Relation& m_relation;
};

} // namespace orvcore
