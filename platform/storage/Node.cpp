/*
 * Answers questions about a single node from its current state, which includes uncommitted
 * changes. Follow is the basis: it turns a name into child nodes, the default file filter or the
 * parent, and GetText uses it to walk dotted names. Parents are held weakly, so a node whose
 * parent is gone reaches nothing above itself.
 */
#include <storage/ConfigurationTree.h>

#include "Base64.h"
#include "NodeKind.h"

#include <algorithm>
#include <iterator>

namespace lyt
{

// A removed node still knows its parent, so each level must also be found in its parent's list, up
// to the root.
bool Node::IsInTree() const
{
    const NodePtr parent = GetParent();
    if (!parent)
        return &m_kind == &kRoot;
    const Nodes& siblings = parent->GetState().children;
    return std::ranges::find(siblings, this, &NodePtr::get) != siblings.end() && parent->IsInTree();
}

String Node::GetText(const String& attribute) const
{
    if (const auto dot = attribute.rfind(L'.'); dot != String::npos)
    {
        const Node* node = this;
        // Keeps the node that the raw pointer refers to alive from one step to the next.
        Nodes related;
        // For "storetype.manager.version" the last dot is at 17: the loop follows storetype and
        // manager, start becomes 18, and "version" is read from the manager. A list leads to its
        // first node.
        for (String::size_type start = 0; start <= dot;)
        {
            const auto end = attribute.find(L'.', start);
            related = node->Follow(attribute.substr(start, end - start));
            if (related.empty())
                return {};
            node = related.front().get();
            start = end + 1;
        }
        return node->GetText(attribute.Mid(dot + 1));
    }

    const auto& attributes = GetState().attributes;
    if (const auto found = attributes.find(attribute); found != attributes.end())
        return found->second;
    return &m_kind == &kFileFilter && attribute == L"userdefined" ? L"0" : L"";
}

bool Node::GetBool(const String& attribute) const
{
    const String text = GetText(attribute);
    return text == L"1" || text == L"true" || text == L"yes";
}

std::vector<std::uint8_t> Node::GetBytes(const String& attribute) const
{
    return FromBase64(GetText(attribute));
}

Nodes Node::Follow(const String& name) const
{
    Nodes nodes;
    if (const NodeKind* kind = FindChildKind(m_kind, name))
    {
        // Children of all kinds share one vector; a store type has both filters and definitions in
        // it.
        std::ranges::copy_if(GetState().children, std::back_inserter(nodes),
                             [&](const NodePtr& child) { return &child->m_kind == kind; });
    }
    else if (name == L"defaultFileFilter")
    {
        // The list may be sorted, and an extension that a user adds must not become the default by that.
        nodes = Follow(kFileFilter.list);
        std::ranges::stable_partition(nodes, [](const NodePtr& filter) { return !filter->GetBool(L"userdefined"); });
        // With filters a (user-defined), b and c, the partition gives b, c, a, and b remains. If
        // all are user-defined, the first is taken.
        nodes.resize(std::min<std::size_t>(nodes.size(), 1));
    }
    else if (const NodePtr parent = GetParent(); parent && name == m_kind.parentReference)
        nodes.push_back(parent);
    return nodes;
}

} // namespace lyt
