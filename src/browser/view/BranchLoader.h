#pragma once

#include "browser/view/AXToTreeBrowser.h"
#include "browser/view/NodeFacts.h"
#include "browser/view/NodeMarks.h"
#include "browser/view/NodeSelection.h"
#include "browser/view/NodeStore.h"

/// Makes nodes from the store, a page at a time, as the browse definition says. It serves one operation of the view,
/// and leaves the trees' items to it.
///
/// A child that is there already but has no position is used again in place of a new one. That is how a refresh keeps
/// nodes, and how a page meets the instance that was placed ahead of it.
class CBranchLoader
{
public:
    using Nodes = std::vector<CBrowseNode*>;

    /// A former child that a new reading of its parent did not bring back. It has no parent any more.
    struct Leftover
    {
        CBrowseNode* node;
        /// The reading ended with "Continue...", so it may be on a later page.
        bool mayFollow;
    };

    /// `callback` may be null.
    CBranchLoader(ITNBConfig& config, const CDataBaseIF& dataBase, CNodeStore& nodes, CNodeMarks& marks,
                  CNodeSelection& selection, IAXToTreeBrowser* callback) noexcept;

    /// Reads the node's children from the start, and those of the hidden ones among them; the instances of the element
    /// `postponed` are left out. Answers 0, or why there are none.
    int LoadChildren(CBrowseNode& node, const ToInstDa* postponed = nullptr);
    /// Returns the nodes of the page that a "Continue..." node stands for, which stays.
    Nodes LoadNextPage(const CBrowseNode& continueNode);
    /// Puts an instance below `parent` ahead of its page, with a "Continue..." for a list that has not been read at
    /// all.
    CBrowseNode& PlaceAhead(CBrowseNode& parent, ToInstDa* element, ToInstDa* instance);
    /// A node for each instance that passes the entity's filter: one that exists, or else a new one without a parent.
    Nodes LoadSearchResults(const ToEntityDa& entity, ToInstDa* element);
    /// Reads the name of an instance node again.
    void Rename(CBrowseNode& node) const;

    /// For the caller to delete.
    const std::vector<Leftover>& Leftovers() const noexcept { return m_leftovers; }

private:
    /// What the configuration allows the instances of one entity below one element.
    struct Abilities
    {
        const ToInstDa* element;
        const ToEntityDa* entity;
        bool markable;
        bool listable;
    };

    int ReadChildren(CBrowseNode& node);
    int ExpandRoot(CBrowseNode& root, Nodes& children);
    int ExpandInstance(CBrowseNode& node, Nodes& children);
    int ExpandAllAttributes(CBrowseNode& node, Nodes& children);
    int ReadPage(CBrowseNode& parent, ToInstDa* element, int start, Nodes& children);
    InstancePage FetchPage(const CBrowseNode& parent, const ToInstDa* element, int start) const;
    InstanceListEntry EntryFor(const ToInstDa* element, ToInstDa* instance) const;

    CBrowseNode* FindUnplaced(const CBrowseNode& parent, const CBrowseNode::Subject& subject,
                              std::wstring_view text) const;
    CBrowseNode& PlaceMeta(CBrowseNode& parent, const CBrowseNode::Subject& subject, const String& name, int position);
    CBrowseNode& PlaceInstance(CBrowseNode& parent, ToInstDa* element, const InstanceListEntry& entry, int position);
    CBrowseNode& AddContinue(const CBrowseNode& last, int start);
    const Abilities& AbilitiesOf(const CBrowseNode& node);
    void ReportProgress(const String& list) const;

    ITNBConfig& m_config;
    const CDataBaseIF& m_dataBase;
    CNodeStore& m_nodes;
    CNodeMarks& m_marks;
    CNodeSelection& m_selection;
    IAXToTreeBrowser* m_callback;
    CNodeFacts m_facts{m_config, m_dataBase};

    const ToInstDa* m_postponed = nullptr;
    bool m_rereading = false;
    std::optional<Abilities> m_lastAbilities;
    /// The nodes whose children have been read, each before its parent.
    Nodes m_unsettled;
    std::vector<Leftover> m_leftovers;
};
