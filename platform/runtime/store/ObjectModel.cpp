/*
 * Gives access to a store's entities, their attributes and their display names. `ObjectModel`
 * hands out `Entity` objects, found by instance or by name, and `NameTranslator` objects, which
 * take such an entity back and reach its cache data through `Entity::DataOf`. Entity objects are
 * made anew on each request, so two pointers for the same entity can differ.
 */
#include "store/ObjectModel.h"

#include "store/Attribute.h"

using namespace hv::orv;

namespace orvcore
{

namespace
{

class Entity final : public RuntimeObject<IRuntimeEntity>
{
public:
    static ToEntityDa& DataOf(IRuntimeEntity* object)
    {
        // The cast yields null for a null `object` too, so null and another implementation of the
        // interface are both refused.
        const auto* entity = dynamic_cast<Entity*>(object);
        if (!entity)
            ThrowException(L"not an entity of the runtime", eStatusInvalidArgument);
        return entity->m_data;
    }

    Entity(Store& store, ToEntityDa& data) : m_store(&store), m_data(data) {}

    String GetName() override { return m_data.GetName(); }

    std::vector<String> GetAttributeNames() override
    {
        std::vector<String> names;
        // The cache counts attributes from 1, so the last index is the count itself.
        for (int index = 1; index <= m_data.CountAttributes(); ++index)
            names.push_back(m_data.GetAttributeName(index));
        return names;
    }

    ComPtr<IRuntimeAttribute> FindAttribute(const String& name) override
    {
        // With no instance, the attribute tells its type but has no values: its count is 0, and
        // reading one throws.
        return CreateAttribute(m_data.GetAttribute(name), nullptr);
    }

private:
    ComPtr<Store> m_store;
    ToEntityDa& m_data;
};

class NameTranslator final : public ComObject<INameTranslator>
{
public:
    explicit NameTranslator(const String& language) : m_language(language) {}

    String GetEntityName(IRuntimeEntity* entity) override
    {
        const ToEntityDa& data = Entity::DataOf(entity);
        // The name map comes from the entity's own structure, so one translator serves entities of
        // different stores.
        return data.GetDastru().GetNameMap().ConvertEntityName(data.GetName(), DataCache::eToDisplayNameDa, m_language);
    }

    String GetAttributeName(IRuntimeEntity* entity, const String& attribute) override
    {
        const ToEntityDa& data = Entity::DataOf(entity);
        return data.GetDastru().GetNameMap().ConvertAttributeName(data, attribute, DataCache::eToDisplayNameDa,
                                                                  m_language);
    }

private:
    String m_language;
};

class ObjectModel final : public ComObject<IObjectModel>
{
public:
    explicit ObjectModel(Store& store) : m_store(&store) {}

    ComPtr<IRuntimeEntity> GetEntity(IDataCacheInstance* object) override
    {
        const ComPtr<Instance> instance = Instance::From(object);
        // The entity gets the instance's own store, which need not be `m_store`.
        return MakeObject<Entity>(instance->Owner(), *instance->Data().GetMyEntity());
    }

    ComPtr<IRuntimeEntity> FindEntity(const String& name) override
    {
        const ToStructureDa& structure = m_store->Structure();
        ToEntityDa* entity = structure.GetEntityByName(name);
        // The name is tried as a display name only after it fails as a cache name, so a cache name
        // wins where both would match.
        if (!entity)
            entity =
                structure.GetEntityByName(structure.GetNameMap().ConvertEntityName(name, DataCache::eToCacheNameDa));
        return entity ? MakeObject<Entity>(*m_store, *entity) : nullptr;
    }

    ComPtr<INameTranslator> GetTranslator(const String& language) override
    {
        return MakeObject<NameTranslator>(language);
    }

private:
    ComPtr<Store> m_store;
};

} // namespace

ComPtr<IObjectModel> CreateObjectModel(Store& store)
{
    return MakeObject<ObjectModel>(store);
}

} // namespace orvcore
