/*
 * Implements naming, type, properties, path and children once for every level of the channel tree.
 * An element keeps its store alive and points to an instance in it, reading names and children
 * from there at each call. Derived classes pass their kind and the relation to their parent, and
 * override `ListChildren` and `FindParent` to place themselves in the tree. Errors are thrown
 * inside the guarded lambdas and leave as HRESULTs.
 */
#pragma once

#include "base/Guard.h"
#include "channels/ElementCollection.h"
#include "channels/PropertyCollection.h"
#include "channels/TransportCollection.h"
#include "store/Instance.h"
#include "store/Values.h"

#include <runtime/Channels.h>

namespace orvcore
{

/// What root, groups and channels have in common. An element is only a view of an instance in its store, so any number
/// of them may stand for the same one, and none depends on its parent's object.
template <class Interface>
class Element : public ComObject<Interface>
{
public:
    HRESULT GetName(String& name) noexcept final
    {
        // Without an instance the element answers with the name of the store, so the root of a
        // store without channel data can still be shown and can begin a path.
        return GuardHResult([&] { name = m_instance ? ReadText(Data(), L"name") : m_store->GetName(); });
    }

    HRESULT SetName(const String& name) noexcept final
    {
        // The model may write a different name from the one given, to keep siblings apart, so
        // callers that need the final name should read it back.
        return GuardHResult([&] { Model().Rename(Data(), m_relation, name); });
    }

    HRESULT GetProperties(hv::orv::easyImpl::IPropertyCollectionImpl** properties) noexcept final
    {
        // Passes the plain pointer, not `Data()`, because a null instance is allowed here and
        // gives an empty collection.
        return ReturnObject(properties, [&] { return CreatePropertyCollection(*m_store, m_instance); });
    }

    HRESULT IsKindOf(const String& type, long* answer) noexcept final
    {
        // Compares with the element's own kind only; neither parents nor the interface play a
        // part.
        return ReturnValue(answer, [&] { return type == m_kind; });
    }

    HRESULT GetType(String& type) noexcept final
    {
        return GuardHResult([&] { type = m_kind; });
    }

    HRESULT GetInstance(IUnknown** instance) noexcept final
    {
        return ReturnObject(instance, [&] { return m_store->GetRepresentingObject(&Data()); });
    }

    HRESULT GetChildren(IORVElementsImpl** children) noexcept final
    {
        // The children are a list made at this moment; later additions do not appear in it.
        return ReturnObject(children, [&] { return MakeObject<ElementCollection>(ListChildren()); });
    }

    HRESULT GetPath(String& path) noexcept final
    {
        // Climbs by recursion, each level adding a slash and its name: a channel "C" in group "G"
        // under root "R" gives "/R/G/C". A failure at any level fails the whole path, and `path`
        // is assigned only at the end.
        return GuardHResult([&] {
            String parentPath;
            if (const ComPtr<IORVElementImpl> parent = FindParent())
                ThrowIfFailed(parent->GetPath(parentPath));
            String name;
            ThrowIfFailed(GetName(name));
            path = parentPath + L"/" + name;
        });
    }

    HRESULT GetTransportDataCollection(hv::transportData::ITransportDataCollImpl** data) noexcept final
    {
        return ReturnObject(data, [&] { return CreateTransportCollection({this}); });
    }

protected:
    /// `relation` leads to the parent. Only the root of a store without channel data has no instance.
    Element(Store& store, ToInstDa* instance, const wchar_t* kind, const Relation* relation)
        : m_store(&store), m_instance(instance), m_kind(kind), m_relation(relation)
    {
    }

    Store& Owner() const noexcept { return *m_store; }
    ChannelModel& Model() const noexcept { return m_store->Channels(); }
    ToInstDa* Source() const noexcept { return m_instance; }
    ToInstDa& Data() const { return RequireLive(m_instance); }

    virtual ElementCollection::Elements ListChildren() { return {}; }
    virtual ComPtr<IORVElementImpl> FindParent() { return nullptr; }

    void* FindInterface(REFIID iid) noexcept final
    {
        // A request for the common base interface is answered as one for `Interface`, which
        // derives from it.
        return ComObject<Interface>::FindInterface(iid == __uuidof(IORVElementImpl) ? __uuidof(Interface) : iid);
    }

private:
    ComPtr<Store> m_store;
    ToInstDa* m_instance;
    // Only the pointer is kept, so the text must outlive the element, as a constant does.
    const wchar_t* m_kind;
    const Relation* m_relation;
};

} // namespace orvcore
