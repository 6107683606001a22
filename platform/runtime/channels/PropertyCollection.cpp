/*
 * Presents the simple attributes of an instance as named properties that can be read, written,
 * added and removed. A property holds only a name and looks up the attribute at each call, while
 * the collection keeps a list of names for one revision of the cache. Changes go through
 * `ChannelModel::Edit`, so that the channel model's indexes survive them. Attributes with an owner
 * are defaults and stay; those added to the instance itself can go.
 */
#include "channels/PropertyCollection.h"

#include "base/hv/orv/ErrorCode.h"
#include "store/Values.h"

#include <runtime/CollectionImpl.h>

using namespace DataCache;
using namespace hv::orv;
using namespace hv::orv::easyImpl;

namespace orvcore
{

namespace
{

// Names with two leading underscores are neither listed nor open to changes through this
// collection.
bool IsInternal(const String& name) noexcept
{
    return name.view().starts_with(L"__");
}

// Lists, references to instances, blobs and attributes not marked as listed are left out, so a
// value is always a single scalar.
bool IsProperty(const AttributeDa& attribute) noexcept
{
    return attribute.listed && attribute.aggregate == eScalarDa && attribute.type != eInstDa &&
           attribute.type != eBlobDa && !IsInternal(attribute.name);
}

class Property final : public ComObject<IPropertyImpl>
{
public:
    Property(Store& store, ToInstDa& instance, const String& name) : m_store(&store), m_instance(instance), m_name(name)
    {
    }

    long IsDefault() noexcept override
    {
        const AttributeDa* definition = m_instance.GetAttribute(m_name);
        // An attribute that no longer exists counts as not default.
        return definition && definition->owner;
    }

    DataType GetDataType() noexcept override
    {
        const AttributeDa* definition = m_instance.GetAttribute(m_name);
        return definition ? ToDataType(definition->type) : eNoType;
    }

    HRESULT GetName(String& name) noexcept override
    {
        return GuardHResult([&] { name = m_name; });
    }

    HRESULT GetDisplayName(String& name) noexcept override
    {
        return GuardHResult([&] {
            const ToEntityDa& entity = *RequireLive(&m_instance).GetMyEntity();
            name = entity.GetDastru().GetNameMap().ConvertAttributeName(entity, m_name, eToDisplayNameDa, L"eng");
        });
    }

    HRESULT GetValue(VARIANT* value) noexcept override
    {
        return ReturnVariant(value, [&] { return ReadVariant(RequireLive(&m_instance), m_name); });
    }

    HRESULT SetValue(const VARIANT& value) noexcept override
    {
        return GuardHResult([&] {
            const AttributeDa* definition = m_instance.GetAttribute(m_name);
            // The attribute may have been removed since this object was made, as only its name is
            // kept.
            if (!definition)
                ThrowHResult(E_HANDLE);
            // A new name has to go through `ChannelModel::Rename`, which keeps siblings distinct
            // and the index in step; a write here would bypass both.
            if (m_name == L"id" || m_name == L"name" || !IsProperty(*definition))
                ThrowHResult(E_ACCESSDENIED);

            // Null clears the value. Anything else is converted to the type the attribute already
            // has, so a write does not change the type.
            if (Dereference(value).vt == VT_NULL)
                Write({});
            else
                Write(Scalar(value, definition->type));
        });
    }

private:
    void Write(ValuesDa values)
    {
        m_store->Channels().Edit([&] { Check(m_instance.SetValues(m_name, values)); });
    }

    ComPtr<Store> m_store;
    ToInstDa& m_instance;
    String m_name;
};

class PropertyCollection final : public com::tNamedListImpl<IPropertyCollectionImpl, String>
{
public:
    PropertyCollection(Store& store, ToInstDa* instance) : m_store(&store), m_instance(instance) {}

    HRESULT Add(const String& name, const VARIANT& value, IPropertyImpl** property) noexcept override
    {
        return ReturnObject(property, [&] {
            ToInstDa& instance = RequireLive(m_instance);
            // The property may be made before its attribute exists, since it looks the name up
            // only when used.
            const ComPtr<IPropertyImpl> added = Present(name);
            if (IsInternal(name))
                ThrowHResult(E_ACCESSDENIED);
            // An existing name is overwritten rather than refused, but under the rules of
            // `SetValue`: adding "id" or "name" ends in E_ACCESSDENIED.
            if (instance.GetAttribute(name))
                ThrowIfFailed(added->SetValue(value));
            else
                AddAttribute(name, Scalar(value, ChooseValueType(value)));
            return added;
        });
    }

    /// Removes the added properties.
    HRESULT RemoveAll() override
    {
        // The loop walks `m_names` while attributes vanish from the cache. That works because
        // neither `Present` nor `OnRemove` calls `Items()`, which could rebuild the list under the
        // loop; the next call to it does so.
        for (const auto& entry : Items())
            if (!Present(entry.value)->IsDefault())
                OnRemove(entry.value);
        return S_OK;
    }

    HRESULT Swap(const long&, const long&) noexcept override { return E_NOTIMPL; }

private:
    com::NamedList<String>& Items() override
    {
        const std::uint64_t revision = m_store->Structure().GetRevision();
        // The revision is unset at first, so the first call builds the list. Later, any change in
        // the cache, even to another instance, leads to a rebuild.
        if (m_revision == revision)
            return m_names;

        m_names.Clear();
        // Attributes count from 1 and end at the first null; without an instance the loop ends at
        // once and the list is empty.
        for (int index = 1; const AttributeDa* attribute = m_instance ? m_instance->GetAttribute(index) : nullptr;
             ++index)
            if (IsProperty(*attribute))
                m_names.Append(attribute->name, attribute->name);
        m_revision = revision;
        return m_names;
    }

    ComPtr<IPropertyImpl> Present(const String& name) override
    {
        return MakeObject<Property>(*m_store, *m_instance, name);
    }

    void OnRemove(const String& name) override
    {
        // Default properties belong to the entity, not to this instance, so removal is refused.
        if (Present(name)->IsDefault())
            throw com::eErrAccessDenied;
        m_store->Channels().Edit([&] { Check(m_instance->RemoveOwnAttribute(name)); });
    }

    void AddAttribute(const String& name, ValuesDa value)
    {
        if (name.empty())
            ThrowHResult(E_INVALIDARG);
        m_store->Channels().Edit([&] {
            // The attribute must exist before its value can be set, and it takes its type from
            // that value.
            Check(m_instance->AddOwnAttribute({name, value.type}));
            Check(m_instance->SetValues(name, value));
        });
    }

    ComPtr<Store> m_store;
    ToInstDa* m_instance;
    com::NamedList<String> m_names;
    /// The state of the cache that `m_names` shows.
    std::optional<std::uint64_t> m_revision;
};

} // namespace

ComPtr<IPropertyCollectionImpl> CreatePropertyCollection(Store& store, ToInstDa* instance)
{
    return MakeObject<PropertyCollection>(store, instance);
}

} // namespace orvcore
