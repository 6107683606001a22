/*
 * Finds nodes of the configuration tree by path or by name. A path is read once from left to
 * right: its first step yields a set of nodes, each further step follows a list or reference from
 * that set, and a filter in parentheses may narrow the result. The lookups by name use the same
 * search by kind and the same comparison as an equality filter, so both treat case alike.
 */
#include <storage/ConfigurationTree.h>

#include "NodeKind.h"
#include "base/hv/orv/Exception.h"

#include <algorithm>
#include <unordered_set>

using namespace hv::orv;

namespace lyt
{

namespace
{

/// Takes a path apart from left to right.
class PathReader
{
public:
    explicit PathReader(const String& path) : m_path(path), m_rest(path.view()) {}

    // Moves on when the symbol comes next and otherwise leaves the position alone, so callers can
    // try alternatives in turn.
    bool Accept(std::wstring_view symbol)
    {
        if (!m_rest.starts_with(symbol))
            return false;
        m_rest.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::wstring_view symbol) { Require(Accept(symbol)); }
    void ExpectEnd() const { Require(m_rest.empty()); }

    String ReadName(std::wstring_view delimiters)
    {
        const String name = ReadUpTo(delimiters);
        Require(!name.empty());
        return name;
    }

    // A doubled quote stands for one quote and must be tried before the closing one: 'it''s' is
    // read as it, then a quote and s, which gives it's.
    String ReadQuoted()
    {
        Expect(L"'");
        String value = ReadUpTo(L"'");
        while (Accept(L"''"))
            value += L"'" + ReadUpTo(L"'");
        Expect(L"'");
        return value;
    }

private:
    String ReadUpTo(std::wstring_view delimiters)
    {
        const std::wstring_view text = m_rest.substr(0, m_rest.find_first_of(delimiters));
        m_rest.remove_prefix(text.size());
        return String(text);
    }

    void Require(bool condition) const
    {
        if (!condition)
            ThrowException(L"malformed path " + m_path, eStatusInvalidArgument);
    }

    // m_rest points into this text, so the path must outlive the reader.
    const String& m_path;
    std::wstring_view m_rest;
};

// Goes depth first, so the nodes come in tree order. A match is not searched further, since no
// kind occurs below itself.
void CollectKind(const Node& node, const String& kind, Nodes& found)
{
    for (const NodePtr& child : node.GetState().children)
    {
        if (kind == child->GetKind().name)
            found.push_back(child);
        else
            CollectKind(*child, kind, found);
    }
}

Nodes AllOfKind(const Node& root, const String& kind)
{
    Nodes found;
    CollectKind(root, kind, found);
    return found;
}

// Several nodes can lead to the same one: two filters of a store type both reach it by
// "storetype", and it is kept once, at its first place.
Nodes FollowAll(const Nodes& nodes, const String& name)
{
    Nodes reached;
    std::unordered_set<const Node*> seen;
    for (const NodePtr& node : nodes)
        for (const NodePtr& next : node->Follow(name))
            if (seen.insert(next.get()).second)
                reached.push_back(next);
    return reached;
}

/// Case is ignored unless it tells two nodes apart, so that a node's own name always selects that node.
void KeepEqual(Nodes& nodes, const String& attribute, const String& value)
{
    const auto differsExactly = [&](const NodePtr& node) { return node->GetText(attribute).compare(value) != 0; };
    std::erase_if(nodes, [&](const NodePtr& node) { return node->GetText(attribute) != value; });
    // With "Sales" and "SALES" in the list, the value "SALES" keeps one node, while "sales" equals
    // neither exactly and keeps both.
    if (!std::ranges::all_of(nodes, differsExactly))
        std::erase_if(nodes, differsExactly);
}

void ApplyFilter(PathReader& reader, Nodes& nodes)
{
    if (!reader.Accept(L"("))
        return;
    const String attribute = reader.ReadName(L"=<");
    if (reader.Accept(L"<>"))
    {
        const String value = reader.ReadQuoted();
        std::erase_if(nodes, [&](const NodePtr& node) { return node->GetText(attribute) == value; });
    }
    else
    {
        reader.Expect(L"=");
        KeepEqual(nodes, attribute, reader.ReadQuoted());
    }
    reader.Expect(L")");
}

NodePtr FindByName(const Node& root, const NodeKind& kind, const String& name)
{
    Nodes nodes = AllOfKind(root, kind.name);
    KeepEqual(nodes, L"name", name);
    return nodes.empty() ? nullptr : nodes.front();
}

} // namespace

Nodes ConfigurationTree::Select(const NodePtr& start, const String& path) const
{
    constexpr std::wstring_view kEndOfStep = L".(";

    PathReader reader(path);
    // After "/#" the whole tree is searched and start is not used. In
    // /#store_type(name='A').filefilters this step finds every store type, the filter keeps A, and
    // the loop then collects A's file filters.
    Nodes nodes = reader.Accept(L"/#") ? AllOfKind(*m_root, reader.ReadName(kEndOfStep))
                                       : start->Follow(reader.ReadName(kEndOfStep));
    ApplyFilter(reader, nodes);
    while (reader.Accept(L"."))
    {
        nodes = FollowAll(nodes, reader.ReadName(kEndOfStep));
        ApplyFilter(reader, nodes);
    }
    reader.ExpectEnd();
    return nodes;
}

void ConfigurationTree::Finish(const NodePtr& node)
{
    const NodeKind& kind = node->GetKind();
    if (&kind != &kStoreType && &kind != &kStoreDefinition)
        return;

    const String name = node->GetText(L"name");
    const auto hasName = [&](const NodePtr& other) { return other->GetText(L"name") == name; };
    // The node is normally in the tree already and counts itself, so one match is fine and two
    // mean that the name is taken.
    if (!name.empty() && std::ranges::count_if(AllOfKind(*m_root, kind.name), hasName) <= 1)
        return;
    if (node->IsInTree())
        Remove(node->GetParent(), node);
    ThrowException(L"the name \"" + name + L"\" is empty or taken", eStatusInvalidArgument);
}

NodePtr ConfigurationTree::FindStoreType(const String& name) const
{
    return FindByName(*m_root, kStoreType, name);
}

NodePtr ConfigurationTree::FindStoreDefinition(const String& name) const
{
    return FindByName(*m_root, kStoreDefinition, name);
}

} // namespace lyt
