#include "browser/view/NodeKeys.h"

#include "base/hv/qar/SortKey.h"
#include "browser/view/StateText.h"

using hv::qar::NoCaseSortKey;

CNodeKeys::CNodeKeys(const ITNBConfig& config, const CDataBaseIF& dataBase, const CNodeStore& nodes)
    : m_config(config), m_dataBase(dataBase), m_nodes(nodes)
{
    if (dataBase.GetSourceKind() == kSourceKindAsam)
        m_mode = Mode::EntityAndId;
    else if (dataBase.GetSourceKind() == kSourceKindFiles)
        m_mode = Mode::NameOrChannelNumber;
}

std::wstring CNodeKeys::NodeKeyText(const CBrowseNode& node) const
{
    switch (node.GetKind())
    {
    case eKindRoot:
        return std::wstring(kRootKey);
    case eKindEntity:
    case eKindReference:
        return EscapeStateKey(node.text);
    case eKindInstance:
        return EscapeStateKey(InstanceKey(node));
    default:
        return {};
    }
}

String CNodeKeys::InstanceKey(const CBrowseNode& node) const
{
    if (m_mode == Mode::Address)
        return FormatString(L"%p", static_cast<void*>(node.GetInstance()));

    const ToEntityDa* entity = m_dataBase.GetEntityOfInstance(node.GetInstance());
    const bool isChannel = entity && entity->IsKindOf(m_dataBase.GetEntityByName(L"quokanal"));
    const wchar_t* fileKey = isChannel ? L"channelnumber" : L"name";
    const String value = ValueText(node, m_mode == Mode::EntityAndId ? L"id" : fileKey);
    if (value.empty())
        return node.GetParent() && !node.GetParent()->IsMeta() ? m_config.GetElementName(node.GetElement()) : String();
    return m_mode == Mode::EntityAndId ? m_dataBase.GetEntityName(entity) + L" " + value : value;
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
    if (const auto found = index->second.find(NoCaseSortKey(key)); found != index->second.end())
        return found->second;

    if (m_mode != Mode::EntityAndId)
        return nullptr;
    const auto twins = m_nodes.FindTwins({eKindInstance, nullptr, m_dataBase.FindInstancesByValue(String(key))}, {});
    const auto child = std::ranges::find(twins, &parent, &CBrowseNode::GetParent);
    return child != twins.end() ? *child : nullptr;
}

/// Instances that the store can find by their key are left to it.
CNodeKeys::Index CNodeKeys::IndexChildren(const CBrowseNode& parent) const
{
    Index index;
    const auto add = [&](const std::wstring& key, CBrowseNode* child) {
        if (!key.empty())
            index.try_emplace(NoCaseSortKey(key), child);
    };

    const bool withInstances = m_mode == Mode::NameOrChannelNumber;
    for (CBrowseNode* child : parent.GetChildren())
    {
        if (withInstances || !child->IsInstance())
            add(NodeKeyText(*child), child);
    }
    // A channel is written by its number, but answers to its name too.
    for (CBrowseNode* child : parent.GetChildren())
    {
        if (withInstances && child->IsInstance())
            add(EscapeStateKey(ValueText(*child, L"name")), child);
    }
    return index;
}
