/*
 * Names nodes for a saved state and finds the child that such a name stands for. The source kind,
 * read once in the constructor, decides how instances are named. PlainKey supplies both the text
 * that is written and the entries of the child index; instances with an id are looked up through
 * the database and the store's twins instead. An index is built once for each parent and never
 * refreshed, so children added later are missing from it.
 */
#include "browser/view/NodeKeys.h"

#include "base/hv/qar/SortKey.h"
#include "browser/view/StateText.h"

using hv::qar::NoCaseSortKey;

CNodeKeys::CNodeKeys(const ITNBConfig& config, const CDataBaseIF& dataBase, const CNodeStore& nodes)
    : m_config(config), m_dataBase(dataBase), m_nodes(nodes)
{
    // Other source kinds keep the default, Mode::Address.
    if (dataBase.GetSourceKind() == kSourceKindAsam)
        m_mode = Mode::EntityAndId;
    else if (dataBase.GetSourceKind() == kSourceKindFiles)
        m_mode = Mode::NameOrChannelNumber;
}

std::wstring CNodeKeys::NodeKeyText(const CBrowseNode& node) const
{
    // PlainKey has no case for the root and would give it an empty key.
    return node.GetKind() == eKindRoot ? std::wstring(kRootKey) : EscapeStateKey(PlainKey(node));
}

std::wstring CNodeKeys::PlainKey(const CBrowseNode& node) const
{
    switch (node.GetKind())
    {
    case eKindEntity:
    case eKindReference:
        return node.text;
    case eKindInstance:
        return std::wstring(InstanceKey(node));
    default:
        return {};
    }
}

String CNodeKeys::InstanceKey(const CBrowseNode& node) const
{
    if (m_mode == Mode::Address)
        return FormatString(L"%p", static_cast<void*>(node.GetInstance()));

    String value =
        m_mode == Mode::EntityAndId ? IdKey(node) : ValueText(node, IsChannel(node) ? L"channelnumber" : L"name");
    // One without an id is known by its name, as in a store of files, so that it can be found again.
    if (value.empty() && m_mode == Mode::EntityAndId)
        value = ValueText(node, L"name");
    // With nothing readable left, the element's name stands in, though not directly below a meta
    // node. An empty result keeps the node out of the index.
    if (value.empty())
        return node.GetParent() && !node.GetParent()->IsMeta() ? m_config.GetElementName(node.GetElement()) : String();
    return value;
}

/// Empty when the instance has no id.
String CNodeKeys::IdKey(const CBrowseNode& node) const
{
    const String id = ValueText(node, L"id");
    // Id 1 of entity Test gives "Test 1".
    return id.empty() ? id : m_dataBase.GetEntityName(m_dataBase.GetEntityOfInstance(node.GetInstance())) + L" " + id;
}

bool CNodeKeys::IsChannel(const CBrowseNode& node) const
{
    const ToEntityDa* entity = m_dataBase.GetEntityOfInstance(node.GetInstance());
    return entity && entity->IsKindOf(m_dataBase.GetEntityByName(L"quokanal"));
}

String CNodeKeys::ValueText(const CBrowseNode& node, const wchar_t* attribute) const
{
    const String attributes[] = {attribute};
    std::vector<String> texts;
    const int status = m_dataBase.GetAttributeValueTexts(node.GetInstance(), attributes, texts, false);
    return status == eBrowserOk ? texts.front() : String();
}

CBrowseNode* CNodeKeys::FindChild(const CBrowseNode& parent, std::wstring_view key)
{
    auto [index, isNew] = m_indexes.try_emplace(&parent);
    if (isNew)
        index->second = IndexChildren(parent);
    const String plain(UnescapeStateKey(key));
    if (const auto found = index->second.find(NoCaseSortKey(plain)); found != index->second.end())
        return found->second;

    if (m_mode != Mode::EntityAndId)
        return nullptr;
    // KeyOf reads only the instance for this kind, so the null entity and the empty text play no
    // part.
    const auto twins = m_nodes.FindTwins({eKindInstance, nullptr, m_dataBase.FindInstancesByValue(plain)}, {});
    // The same instance may also stand below other parents, so only a twin directly below this one
    // counts.
    const auto child = std::ranges::find(twins, &parent, &CBrowseNode::GetParent);
    return child != twins.end() ? *child : nullptr;
}

/// By their plain keys. Instances that the store can find by their id are left to it.
CNodeKeys::Index CNodeKeys::IndexChildren(const CBrowseNode& parent) const
{
    Index index;
    const auto add = [&](std::wstring_view key, CBrowseNode* child) {
        // Of children whose keys differ only in case the first stays, because try_emplace leaves
        // an existing entry alone.
        if (!key.empty())
            index.try_emplace(NoCaseSortKey(key), child);
    };

    const bool withInstances = m_mode == Mode::NameOrChannelNumber;
    for (CBrowseNode* child : parent.GetChildren())
    {
        if (withInstances || !child->IsInstance() || (m_mode == Mode::EntityAndId && IdKey(*child).empty()))
            add(PlainKey(*child), child);
    }
    // A channel is written by its number, but answers to its name too.
    for (CBrowseNode* child : parent.GetChildren())
    {
        // This needs its own pass, after all plain keys are in: if one channel has number 5 and
        // another is named "5", the key leads to the first.
        if (withInstances && child->IsInstance())
            add(ValueText(*child, L"name"), child);
    }
    return index;
}
