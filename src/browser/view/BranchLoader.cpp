/*
 * Turns what the store holds below a node into child nodes, as the browse definition asks. A
 * reading first takes the position from each existing child, then places node after node, using a
 * matching child without a position again before it makes a new one. Children that end up without
 * a place become leftovers. Hidden nodes are read in the same pass, and marks are settled last,
 * children before parents.
 */
#include "browser/view/BranchLoader.h"

#include "base/ScopeExit.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

namespace
{

constexpr int kFirstPosition = 1;

// Below these two, a list holds the instances of a whole entity; below other nodes, it holds what
// a reference of the parent's instance leads to.
bool ListsAnEntity(const CBrowseNode& parent) noexcept
{
    return parent.GetKind() == eKindRoot || parent.GetKind() == eKindEntity;
}

} // namespace

CBranchLoader::CBranchLoader(ITNBConfig& config, const CDataBaseIF& dataBase, CNodeStore& nodes, CNodeMarks& marks,
                             CNodeSelection& selection, IAXToTreeBrowser* callback) noexcept
    : m_config(config),
      m_dataBase(dataBase),
      m_nodes(nodes),
      m_marks(marks),
      m_selection(selection),
      m_callback(callback)
{
}

int CBranchLoader::LoadChildren(CBrowseNode& node, const ToInstDa* postponed)
{
    const ScopedValue postpone(m_postponed, postponed);
    const ScopedValue reread(m_rereading, !node.GetChildren().empty());
    const int status = ReadChildren(node);

    // Not before all are there: a parent would pass the mark of its first child on to the others.
    for (CBrowseNode* parent : std::exchange(m_unsettled, {}))
        m_marks.Settle(*parent);
    return status;
}

int CBranchLoader::ReadChildren(CBrowseNode& node)
{
    // Without a position, a child counts as free for `FindUnplaced`. An old "Continue..." is never
    // taken up again, because `AddContinue` makes a new one each time, so it ends among the
    // leftovers.
    for (CBrowseNode* child : node.GetChildren())
        child->position = CBrowseNode::kNoPosition;

    Nodes children;
    int status = eBrowserNothingToShow;
    if (node.GetKind() == eKindRoot)
        status = ExpandRoot(node, children);
    else if (node.IsInstance() && m_config.IsShowAllAttributesRecursive(node.GetElement()))
        status = ExpandAllAttributes(node, children);
    else if (node.IsInstance())
        status = ExpandInstance(node, children);
    else if (node.GetKind() == eKindEntity || node.GetKind() == eKindReference)
        status = ReadPage(node, node.GetElement(), kFirstPosition, children);

    // Has to be asked before `children` is moved from below. One unfinished list is enough to set
    // it for the leftovers of all lists under this node.
    const bool goesOn = std::ranges::any_of(children, &CBrowseNode::IsContinue);
    for (CBrowseNode* leftover : node.KeepChildren(std::move(children)))
        m_leftovers.push_back({leftover, goesOn});
    // Comes after the expansion, in which hidden children have been read and added themselves, so
    // that `LoadChildren` settles them first.
    m_unsettled.push_back(&node);
    return status;
}

int CBranchLoader::ExpandRoot(CBrowseNode& root, Nodes& children)
{
    // This adds each entity's root once only. When it fails, there are still the file's own.
    if (m_config.GetShowAllAttributesRecursive())
        m_config.BuildDefinition();

    for (int index = 1; index <= m_config.CountBrowseRoots(); ++index)
    {
        ToInstDa* element = m_config.GetBrowseRoot(index);
        const String name = m_config.GetElementName(element);
        ToEntityDa* entity = m_dataBase.GetEntityByName(name);
        if (!entity)
            continue;

        // With meta information the entity gets a node of its own, at position 1 like every other
        // entity node here: the order comes from `children`, and the number merely shows that the
        // node is placed. Otherwise the instances go straight below the root.
        if (m_config.IsShowMetaInfo(element))
            children.push_back(&PlaceMeta(root, {eKindEntity, element, nullptr, entity}, name, kFirstPosition));
        else
            ReadPage(root, element, kFirstPosition, children);
    }
    return children.empty() ? eBrowserEmptyRoot : eBrowserOk;
}

int CBranchLoader::ExpandInstance(CBrowseNode& node, Nodes& children)
{
    const ToEntityDa* entity = m_dataBase.GetEntityOfInstance(node.GetInstance());
    if (!entity)
        return eBrowserBuildFailed;

    for (int index = 1; index <= m_config.CountChildElements(node.GetElement()); ++index)
    {
        ToInstDa* element = m_config.GetChildElement(node.GetElement(), index);
        const String name = m_config.GetElementName(element);
        const auto kind = static_cast<NodeKind>(m_config.GetBrowseType(element));
        const bool isAttribute = kind < eKindEntity;
        if (!element || !isAttribute || !m_dataBase.AttributeExists(entity, name))
            continue;

        // The position is the element's index in the definition, so there may be gaps: if the
        // entity lacks the second of three attributes, the nodes get 1 and 3. Without meta
        // information, a reference brings its instances directly and other attributes bring
        // nothing.
        if (m_config.IsShowMetaInfo(element))
            children.push_back(&PlaceMeta(node, {kind, element, node.GetInstance()}, name, index));
        else if (kind == eKindReference)
            ReadPage(node, element, kFirstPosition, children);
    }
    return eBrowserOk;
}

int CBranchLoader::ExpandAllAttributes(CBrowseNode& node, Nodes& children)
{
    std::vector<AttributeListEntry> attributes;
    if (m_dataBase.ListAttributes(m_dataBase.GetEntityOfInstance(node.GetInstance()), attributes) != eBrowserOk)
        return eBrowserBuildFailed;

    for (int position = kFirstPosition; const AttributeListEntry& attribute : attributes)
    {
        // There is no browse element behind these nodes, so `FetchPage` takes the name of a
        // reference from the node's text.
        const CBrowseNode::Subject subject{static_cast<NodeKind>(attribute.type), nullptr, node.GetInstance()};
        children.push_back(&PlaceMeta(node, subject, attribute.name, position++));
    }
    return eBrowserOk;
}

// The page begins where the "Continue..." node says: at 101 for position 101, but at 1 for a node
// that `PlaceAhead` made, as max(-1, 1) is 1. Marks are not settled here, and the result is empty
// when nothing could be read.
CBranchLoader::Nodes CBranchLoader::LoadNextPage(const CBrowseNode& continueNode)
{
    Nodes page;
    ReadPage(*continueNode.GetParent(), continueNode.GetElement(), std::max(continueNode.position, kFirstPosition),
             page);
    return page;
}

int CBranchLoader::ReadPage(CBrowseNode& parent, ToInstDa* element, int start, Nodes& children)
{
    // The test for null matters: `m_postponed` is null when nothing is postponed, and a list
    // without an element would match it.
    if (element && element == m_postponed)
        return eBrowserNoInstances;
    InstancePage page = FetchPage(parent, element, start);
    if (page.status != eBrowserOk)
        return eBrowserNoInstances;

    // Must precede the placing, which looks nodes up by the final name and writes it into them.
    m_facts.Represent(element, page.entries);
    for (int position = start; const InstanceListEntry& entry : page.entries)
        children.push_back(&PlaceInstance(parent, element, entry, position++));

    // The last instance lends the new node its parent, its element and perhaps its type text, so a
    // full page must have brought at least one entry.
    if (page.full)
        children.push_back(&AddContinue(*children.back(), page.nextStart));
    return eBrowserOk;
}

InstancePage CBranchLoader::FetchPage(const CBrowseNode& parent, const ToInstDa* element, int start) const
{
    const ITNBConfig::Paging paging = m_config.GetMaxData();
    const int size = paging.active ? paging.maxData : CDataBaseIF::kAllInstances;
    const String name = element ? m_config.GetElementName(element) : String(parent.text);

    ReportProgress(name);
    if (ListsAnEntity(parent))
        return m_dataBase.GetInstancesPaged(m_dataBase.GetEntityByName(name), start, size);
    return m_dataBase.GetRelatedInstances(parent.GetInstance(), name, start, size);
}

CBrowseNode& CBranchLoader::PlaceAhead(CBrowseNode& parent, ToInstDa* element, ToInstDa* instance)
{
    const auto siblings = parent.GetChildren();
    const auto last = std::find_if(siblings.rbegin(), siblings.rend(),
                                   [&](const CBrowseNode* sibling) { return sibling->GetElement() == element; });
    // Copied out now, because placing the node may grow the parent's vector and leave `siblings`
    // and `last` dangling.
    CBrowseNode* const lastOfList = last != siblings.rend() ? *last : nullptr;

    // Without a position the node stays free, so the page that later brings the instance takes it
    // instead of making a second one.
    CBrowseNode& node = PlaceInstance(parent, element, EntryFor(element, instance), CBrowseNode::kNoPosition);
    if (!lastOfList)
        AddContinue(node, CBrowseNode::kNoPosition);
    else if (lastOfList->IsContinue())
    {
        // It stays the last, also in trees that do not sort.
        lastOfList->record.reset();
        parent.RemoveChild(*lastOfList);
        parent.AddChild(*lastOfList);
    }
    m_marks.Settle(parent);
    return node;
}

CBranchLoader::Nodes CBranchLoader::LoadSearchResults(const ToEntityDa& entity, ToInstDa* element)
{
    ReportProgress(m_dataBase.GetEntityName(&entity));
    InstancePage page = m_dataBase.GetInstancesPaged(&entity, kFirstPosition, CDataBaseIF::kAllInstances);
    m_facts.Represent(element, page.entries);

    Nodes results;
    results.reserve(page.entries.size());
    for (const InstanceListEntry& entry : page.entries)
    {
        const CBrowseNode::Subject subject{eKindInstance, element, entry.instance};
        if (const auto twins = m_nodes.FindTwins(subject, entry.name); !twins.empty())
        {
            results.push_back(twins.front());
            continue;
        }

        CBrowseNode& node = m_nodes.Create(subject, entry.name);
        node.secondText = entry.entityName.view();
        // A new result is listable whatever the configuration says of its type, unlike a node from
        // `PlaceInstance`.
        node.listable = true;
        m_marks.SetMarkable(node, AbilitiesOf(node).markable);
        results.push_back(&node);
    }
    return results;
}

void CBranchLoader::Rename(CBrowseNode& node) const
{
    node.text = EntryFor(node.GetElement(), node.GetInstance()).name.view();
}

// Names a single instance just as `ReadPage` names a page of them, so a node placed ahead matches
// its later entry.
InstanceListEntry CBranchLoader::EntryFor(const ToInstDa* element, ToInstDa* instance) const
{
    InstanceListEntry entry{instance, m_dataBase.GetInstanceName(instance), m_dataBase.GetInstanceEntityName(instance)};
    m_facts.Represent(element, {&entry, 1});
    return entry;
}

CBrowseNode* CBranchLoader::FindUnplaced(const CBrowseNode& parent, const CBrowseNode::Subject& subject,
                                         std::wstring_view text) const
{
    // An instance that a list names twice gets two nodes: the first entry gives the free node a
    // position, so the second entry passes it by.
    for (CBrowseNode* twin : m_nodes.FindTwins(subject, text))
    {
        const bool isSame = twin->GetElement() == subject.element && twin->GetKind() == subject.kind;
        if (isSame && twin->GetParent() == &parent && twin->position == CBrowseNode::kNoPosition)
            return twin;
    }
    return nullptr;
}

CBrowseNode& CBranchLoader::PlaceMeta(CBrowseNode& parent, const CBrowseNode::Subject& subject, const String& name,
                                      int position)
{
    CBrowseNode* node = FindUnplaced(parent, subject, name);
    if (!node)
    {
        node = &m_nodes.Create(subject, name);
        parent.AddChild(*node);
        node->hidden = !m_config.GetShowMetaInfo();
        // Goes before `InheritMark`, since a node that is not markable has to stay at `None`.
        m_marks.SetMarkable(*node, m_facts.IsOfMarkType(*node));
        m_marks.InheritMark(*node, parent);
    }

    node->position = position;
    node->secondText = subject.entity ? m_dataBase.GetEntityNameOrDefault(subject.entity).view()
                                      : m_facts.GetAttributeTypeText(subject.instance, name).view();
    // A hidden node has no item that could be expanded later, so its children are needed now.
    // Their status is dropped.
    if (node->hidden)
        ReadChildren(*node);
    return *node;
}

CBrowseNode& CBranchLoader::PlaceInstance(CBrowseNode& parent, ToInstDa* element, const InstanceListEntry& entry,
                                          int position)
{
    const CBrowseNode::Subject subject{eKindInstance, element, entry.instance};
    CBrowseNode* node = FindUnplaced(parent, subject, entry.name);
    if (node)
        node->text = entry.name.view();
    else
    {
        node = &m_nodes.Create(subject, entry.name);
        parent.AddChild(*node);
        node->secondText = entry.entityName.view();
        node->listable = AbilitiesOf(*node).listable;
        m_selection.CopyTwinFlags(*node);
        m_marks.SetMarkable(*node, AbilitiesOf(*node).markable);
        // A hidden node may be marked only because its children were, which says nothing about a newcomer.
        m_marks.InheritMark(*node, m_rereading ? parent.ShownNode() : parent);
    }
    node->position = position;
    return *node;
}

CBrowseNode& CBranchLoader::AddContinue(const CBrowseNode& last, int start)
{
    CBrowseNode& node = m_nodes.Create({eKindMore, last.GetElement()}, LoadText(IDS_BROWSER_CONTINUE));
    last.GetParent()->AddChild(node);
    if (!ListsAnEntity(*last.GetParent()))
        node.secondText = last.secondText;
    node.position = start;
    return node;
}

// One remembered answer serves a run of instances of the same entity below the same element: for
// 100 such nodes in a row, the configuration is asked once. The next call may overwrite what the
// returned reference shows.
const CBranchLoader::Abilities& CBranchLoader::AbilitiesOf(const CBrowseNode& node)
{
    const ToEntityDa* entity = m_dataBase.GetEntityOfInstance(node.GetInstance());
    if (!m_lastAbilities || m_lastAbilities->element != node.GetElement() || m_lastAbilities->entity != entity)
        m_lastAbilities = {node.GetElement(), entity, m_facts.IsOfMarkType(node), m_facts.IsOfListType(node)};
    return *m_lastAbilities;
}

void CBranchLoader::ReportProgress(const String& list) const
{
    if (m_callback)
        m_callback->OnStatusText(list);
}
