// What is current and what is expanded in the trees, as texts for the user's settings.

#include "browser/view/ViewConnect.h"

#include "browser/view/NodeKeys.h"
#include "browser/view/StateText.h"

#include <winkit/WaitCursor.h>

#include <ranges>

namespace
{

/// As `SaveExpansion` found it. A hidden node counts as expanded when its children can be seen.
bool WasExpanded(const CBrowseNode& node, Pane tree) noexcept
{
    // Hidden nodes have no item of their own, so only a shown node can answer from its own record.
    if (!node.hidden)
        return node.HasItems() && node.record->In(tree).expanded;
    // The first child speaks for all its siblings: its record notes whether the parent was
    // expanded in this tree. A hidden node without children, or whose first child has no items,
    // counts as collapsed.
    const CBrowseNode* first = node.GetChildren().empty() ? nullptr : node.GetChildren().front();
    return first && first->HasItems() && first->record->In(tree).parentExpanded;
}

// Nests the entries as the nodes are nested: a root with one expanded child gives open, root key,
// open, child key, close, close. Recursion stops at a collapsed node, so whatever is expanded
// further below it is not kept. Call it only for a node that is itself expanded.
void WriteExpanded(std::wstring& state, const CBrowseNode& node, Pane tree, const CNodeKeys& keys)
{
    state.append(kOpenEntry).append(keys.NodeKeyText(node));
    for (const CBrowseNode* child : node.GetChildren())
    {
        if (WasExpanded(*child, tree))
            WriteExpanded(state, *child, tree, keys);
    }
    state.append(kCloseEntry);
}

/// The path ends with an entry that has no key.
void WritePath(std::wstring& state, const CBrowseNode* last, const CNodeKeys& keys)
{
    // Collected from the node upwards, hence the reversal when writing. A null node leaves the
    // path empty, and only the entry without a key is written.
    std::vector<const CBrowseNode*> path;
    for (const CBrowseNode* node = last; node; node = node->GetParent())
        path.push_back(node);

    for (const CBrowseNode* node : path | std::views::reverse)
        state.append(kOpenEntry).append(keys.NodeKeyText(*node));
    state.append(kOpenEntry);
    // One more than the path, for the entry without a key: two nodes make three entries to close.
    for (std::size_t open = path.size() + 1; open > 0; --open)
        state.append(kCloseEntry);
}

/// None unless they begin at the root.
std::vector<StateEntry> ReadEntriesFromRoot(const String& state, Pane tree)
{
    std::vector<StateEntry> entries = ReadStateEntries(state, tree);
    if (!entries.empty() && entries.front().key != kRootKey)
        entries.clear();
    return entries;
}

} // namespace

String CViewConnect::GetScrollState()
{
    if (!IsConnected())
        return {};

    const CNodeKeys keys(*m_config, *m_dataBase, m_nodes);
    std::wstring state;
    for (const Pane tree : kTrees)
        WritePath(state.append(StateNameOf(tree)), m_trees.GetCaretNode(tree), keys);
    return String(state);
}

void CViewConnect::SetScrollState(const String& state)
{
    if (!IsConnected())
        return;

    CNodeKeys keys(*m_config, *m_dataBase, m_nodes);
    for (const Pane tree : kTrees)
    {
        CBrowseNode* current = nullptr;
        for (const StateEntry& entry : ReadEntriesFromRoot(state, tree))
        {
            // Sets the starting point that the deeper entries need, since they dereference
            // `current`. Without entries it stays null, and null is what `MakeCurrent` gets.
            if (entry.depth == 0)
                current = m_root;
            else if (!entry.key.empty())
            {
                // Expansion happens only on the way to a further key, so the last node of the path
                // is not expanded itself. A key that is not found leaves `current` at the nearest
                // node reached.
                ExpandBranch(*current, tree);
                if (CBrowseNode* child = keys.FindChild(*current, entry.key))
                    current = child;
            }
        }
        MakeCurrent(current, tree);
    }
}

String CViewConnect::GetExpansionState()
{
    if (!IsConnected())
        return {};

    const CNodeKeys keys(*m_config, *m_dataBase, m_nodes);
    // Must come before the first `WasExpanded`, which reads the records and not the windows.
    m_trees.SaveExpansion();
    std::wstring state;
    for (const Pane tree : kTrees)
    {
        state.append(StateNameOf(tree));
        if (WasExpanded(*m_root, tree))
            WriteExpanded(state, *m_root, tree, keys);
        else
            state.append(kOpenEntry).append(kCloseEntry);
    }
    return String(state);
}

void CViewConnect::SetExpansionState(const String& state)
{
    if (!IsConnected())
        return;

    const CWaitCursor wait;
    CNodeKeys keys(*m_config, *m_dataBase, m_nodes);
    for (const Pane tree : kTrees)
    {
        // The nodes of the entries that are open, as far as they were found.
        std::vector<CBrowseNode*> path;
        for (const StateEntry& entry : ReadEntriesFromRoot(state, tree))
        {
            // The parent of this entry was not found, so there is nothing to search in. With only
            // the root in `path`, an entry of depth 2 is skipped, while a later one of depth 1 is
            // handled again.
            if (entry.depth > path.size())
                continue;
            // Drops the branches that ended before this entry, which makes `path.back()` its
            // parent. Depth 0 empties the path and so stands for the root.
            path.resize(entry.depth);
            if (CBrowseNode* node = path.empty() ? m_root : keys.FindChild(*path.back(), entry.key))
            {
                // Branches are only ever expanded here; one that is open but not in the text stays
                // open.
                ExpandBranch(*node, tree);
                path.push_back(node);
            }
        }
    }
}

String CViewConnect::GetAddressText(const CBrowseNode& node) const
{
    if (!node.IsInstance())
        return {};
    const ToInstDa* instance = node.GetInstance();
    const String version = CNodeKeys(*m_config, *m_dataBase, m_nodes).ValueText(node, L"version");
    return L"/[" + m_dataBase->GetInstanceEntityName(instance) + L"]" + m_dataBase->GetInstanceName(instance) + L"[" +
           version + L"]";
}
