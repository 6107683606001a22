/*
 * Works out which entities of one store a browse definition reaches, and which element stands for
 * which entity. Walk resolves an element against its parent's entity and passes each result to
 * Enter, which walks the children with that entity as their parent. The path, the set of entered
 * pairs and the growing result are shared by the whole recursion, so a Walker serves a single run
 * and gives its result away at the end.
 */
#include "browser/model/DefinitionWalk.h"

#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"

#include <deque>
#include <set>
#include <unordered_set>

namespace
{

/// Bounds the recursion over a definition that comes from a file.
constexpr std::size_t kMaxDepth = 200;

class Walker
{
public:
    Walker(const ITNBConfig& config, const CDataBaseIF& dataBase) : m_config(config), m_dataBase(dataBase) {}

    ResolvedDefinition Run() &&
    {
        for (int index = 1; index <= m_config.CountBrowseRoots(); ++index)
            Walk(m_config.GetBrowseRoot(index), nullptr);

        m_result.entities.assign(m_entities.begin(), m_entities.end());
        // The first element stays with an entity: if A and then B are mapped to X, X leads back to
        // A. This waits until the walk is over because a later visit can still change an element's
        // entity.
        for (ToInstDa* element : m_mappedElements)
            m_result.elementOfEntity.emplace(m_result.entityOfElement.at(element), element);
        return std::move(m_result);
    }

private:
    void Walk(ToInstDa* element, const ToEntityDa* parent)
    {
        if (!element || m_path.size() >= kMaxDepth)
            return;
        // Such an element brings in the whole store, so its children are not walked and it gets no
        // entry in `entityOfElement`.
        if (m_config.IsShowAllAttributesRecursive(element))
            return TakeAllEntities(element);

        const std::vector<ToEntityDa*> entities = Resolve(element, parent);
        if (entities.empty())
            return;
        // An element met again under another parent takes the newer entity, but is noted only
        // once, at its first place in the order.
        if (m_result.entityOfElement.insert_or_assign(element, entities.front()).second)
            m_mappedElements.push_back(element);

        m_path.push_back(element);
        for (ToEntityDa* entity : entities)
            Enter(element, entity);
        m_path.pop_back();
    }

    std::vector<ToEntityDa*> Resolve(const ToInstDa* element, const ToEntityDa* parent) const
    {
        const int type = m_config.GetBrowseType(element);
        const String name = m_config.GetElementName(element);

        std::vector<ToEntityDa*> entities;
        if (type == eKindEntity)
            entities = {m_dataBase.GetEntityByName(name)};
        else if (type == eKindReference)
            entities = m_dataBase.GetRelatedEntities(parent, name);
        std::erase(entities, nullptr);
        return entities;
    }

    void Enter(ToInstDa* element, ToEntityDa* entity)
    {
        if (!m_entered.emplace(element, entity).second)
            return;
        if (m_listed.insert(entity).second)
            m_entities.push_back(entity);

        for (int index = 1; index <= m_config.CountChildElements(element); ++index)
            Walk(m_config.GetChildElement(element, index), entity);
        // Comes after the children, so a match deeper down is taken before one on this element.
        MarkListType(element, m_dataBase.GetEntityName(entity));
    }

    /// Anything may lie below a recursive element.
    void TakeAllEntities(ToInstDa* element)
    {
        std::vector<EntityListEntry> all;
        if (m_dataBase.ListEntities(all) != eBrowserOk)
            return;
        for (const auto& [entity, name] : all)
        {
            if (!m_listed.insert(entity).second)
                continue;
            MarkListType(element, name);
            // New entities go before those already found, in reverse: with X found and A, B
            // listed, the order becomes B, A, X.
            m_entities.push_front(entity);
        }
    }

    void MarkListType(ToInstDa* element, const String& entityName)
    {
        if (m_result.listTypeElement || !m_config.IsListTypeElement(element, entityName))
            return;
        m_result.listTypeElement = element;
        m_result.listTypeEntityName = entityName;
        m_result.listTypePath = m_path;
    }

    const ITNBConfig& m_config;
    const CDataBaseIF& m_dataBase;
    ResolvedDefinition m_result;

    std::vector<ToInstDa*> m_path;
    std::set<std::pair<const ToInstDa*, const ToEntityDa*>> m_entered;
    std::deque<ToEntityDa*> m_entities;
    std::unordered_set<const ToEntityDa*> m_listed;
    /// In the order met, so that an entity's element is the first that leads to it.
    std::vector<ToInstDa*> m_mappedElements;
};

} // namespace

ResolvedDefinition WalkDefinition(const ITNBConfig& config, const CDataBaseIF& dataBase)
{
    return Walker(config, dataBase).Run();
}
