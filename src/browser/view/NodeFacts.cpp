/*
 * Answers what the configuration and the store say about a node: its type, its name, whether it
 * can be marked or listed, and how its tree item looks. The questions about marking and listing
 * both start from the entity names that `TypeNamesOf` finds. `MakeItemInfo` fills in what nodes
 * have in common, then leaves the rest to one helper for instances and another for entities and
 * attributes. The look of the last instance element is kept between calls, so a run of instances
 * below one element asks for it once.
 */
#include "browser/view/NodeFacts.h"

#include "resources/browser/Images.h"

namespace
{

/// A type of the data cache that has no code of the browser's own, and what the trees show of it.
struct UncodedType
{
    DataCache::cValTypDa type;
    const wchar_t* name;
    /// The code whose icon it has.
    DataTypeCode look;
};

// An attribute of type eU32Da, for instance, is shown under that name and, if it has no browse
// element, with the default icon of `eTypeInt32`.
constexpr UncodedType kUncodedTypes[] = {{DataCache::eU64Da, L"eU64Da", eTypeInt64},
                                         {DataCache::eU32Da, L"eU32Da", eTypeInt32},
                                         {DataCache::eU16Da, L"eU16Da", eTypeInt16},
                                         {DataCache::eI8Da, L"eI8Da", eTypeByte}};

/// Null unless the attribute's type is one of those.
const UncodedType* FindUncodedType(const CDataBaseIF& dataBase, const ToInstDa* instance, const String& attribute)
{
    const DataCache::cValTypDa type = dataBase.GetAttributeValueType(dataBase.GetEntityOfInstance(instance), attribute);
    const UncodedType* found = std::ranges::find(kUncodedTypes, type, &UncodedType::type);
    return found != std::end(kUncodedTypes) ? found : nullptr;
}

} // namespace

std::vector<String> CNodeFacts::RelatedEntityNames(const ToInstDa* instance, const String& reference) const
{
    std::vector<String> names;
    for (const ToEntityDa* related : m_dataBase.GetRelatedEntities(m_dataBase.GetEntityOfInstance(instance), reference))
        names.push_back(m_dataBase.GetEntityName(related));
    return names;
}

std::vector<String> CNodeFacts::TypeNamesOf(const CBrowseNode& node) const
{
    switch (node.GetKind())
    {
    case eKindEntity:
        return {String(node.text)};
    case eKindInstance:
        return {m_dataBase.GetInstanceEntityName(node.GetInstance())};
    case eKindReference:
        return RelatedEntityNames(node.GetInstance(), String(node.text));
    // Plain attributes, the root and "Continue..." have no entity names, so they are neither of
    // the mark type nor of the list type.
    default:
        return {};
    }
}

bool CNodeFacts::IsOfMarkType(const CBrowseNode& node) const
{
    // A reference that may lead to several entities passes if one of them is markable.
    return std::ranges::any_of(TypeNamesOf(node), [&](const String& name) {
        return m_config.IsMarkable(node.GetElement(), name, node.GetKind());
    });
}

bool CNodeFacts::IsOfListType(const CBrowseNode& node) const
{
    const std::vector<String> names = TypeNamesOf(node);
    // The first name alone decides, which for a reference is the first related entity.
    return !names.empty() && m_config.IsListTypeElement(node.GetElement(), names.front());
}

String CNodeFacts::GetAttributeTypeText(const ToInstDa* instance, const String& attribute) const
{
    const ToEntityDa* entity = m_dataBase.GetEntityOfInstance(instance);
    if (!entity)
        return {};

    String text;
    const DataTypeCode type = m_dataBase.GetAttributeTypeCode(entity, attribute);
    const UncodedType* uncoded = type == eTypeUnknown ? FindUncodedType(m_dataBase, instance, attribute) : nullptr;
    if (uncoded)
        text = uncoded->name;
    else if (type != eTypeReference)
        text = CDataBaseIF::GetTypeName(type);
    else
    {
        const std::vector<String> names = RelatedEntityNames(instance, attribute);
        for (const String& name : names)
            text += text.empty() ? name : L", " + name;
        // One entity stands bare, as in "Unit"; two give "(Test, Measurement)", and none gives
        // "()". The brackets added below then apply to the whole.
        if (names.size() != 1)
            text = L"(" + text + L")";
    }

    const DataCache::cAggrTypDa aggregate = m_dataBase.GetAttributeAggregation(entity, attribute);
    if (aggregate == DataCache::eListDa)
        return text + L"[]";
    return aggregate == DataCache::eMatrixDa ? text + L"[][]" : text;
}

void CNodeFacts::Represent(const ToInstDa* element, std::span<InstanceListEntry> entries) const
{
    const String attribute = m_config.GetRepresentedBy(element);
    if (attribute.empty())
        return;

    std::vector<ToInstDa*> instances(entries.size());
    std::ranges::transform(entries, instances.begin(), &InstanceListEntry::instance);
    std::vector<String> names;
    // The names are expected in the order of `instances`, one for each. If the query fails, no
    // entry is changed.
    if (m_dataBase.GetValueTexts(attribute, instances, names) != eBrowserOk)
        return;

    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        if (!names[index].empty())
            entries[index].name.swap(names[index]);
    }
}

CTreeItemInfo CNodeFacts::MakeItemInfo(CBrowseNode& node)
{
    // The images given here are those of "Continue...", which therefore needs no branch of its own
    // below.
    CTreeItemInfo info{.node = &node,
                       .parentNode = node.GetParent(),
                       .name = node.text,
                       .typeText = node.secondText,
                       .selectable = node.listable,
                       .selected = node.selected,
                       .isContinue = node.IsContinue(),
                       .hasCheckBox = node.IsMarkable(),
                       .markState = node.GetMarkState(),
                       .image = eImageContinue,
                       .extraValue = eImageContinue};
    if (node.IsInstance())
        DescribeInstance(node, info);
    else if (node.IsMeta())
        DescribeMeta(node, info);
    else if (node.GetKind() == eKindRoot)
    {
        info.hasChildren = true;
        info.image = info.extraValue = eImageDataStore;
    }
    return info;
}

void CNodeFacts::DescribeInstance(const CBrowseNode& node, CTreeItemInfo& info)
{
    const ToInstDa* element = node.GetElement();
    // The element may be null, so a cache that is still empty is told by the optional and not by
    // the element.
    if (!m_lastLook || m_lastLook->element != element)
        m_lastLook = {element, m_config.HasChildElements(element), m_config.GetBrowseIcon(element),
                      m_config.GetBrowseOverlay(element)};

    info.hasChildren = m_lastLook->hasChildren;
    info.image = m_lastLook->image;
    info.extraValue = m_lastLook->overlay;
}

void CNodeFacts::DescribeMeta(const CBrowseNode& node, CTreeItemInfo& info) const
{
    const ToInstDa* element = node.GetElement();
    int look = node.GetKind();
    // An unknown kind may still be one of the types in the table. The result matters when there is
    // no browse element, since an element brings its own icon.
    if (const UncodedType* uncoded =
            look == eKindUnknown ? FindUncodedType(m_dataBase, node.GetInstance(), String(node.text)) : nullptr)
        look = uncoded->look;
    info.image = element ? m_config.GetBrowseMetaIcon(element) : m_config.GetDefaultIcon(look);
    info.extraValue = info.image;

    // An array of one, as `GetValueTexts` takes a list of instances and gives a text for each.
    ToInstDa* const owner[] = {node.GetInstance()};
    // Entities and references can be expanded when there is something below them. Other attributes
    // show their value instead, and no value is set if it cannot be read.
    if (node.GetKind() == eKindEntity)
        info.hasChildren = m_dataBase.EntityHasInstances(node.GetEntity());
    else if (node.GetKind() == eKindReference)
        info.hasChildren = m_dataBase.HasValues(node.GetInstance(), String(node.text));
    else if (std::vector<String> values; m_dataBase.GetValueTexts(String(node.text), owner, values) == eBrowserOk)
        info.valueText = values.front().view();
}
