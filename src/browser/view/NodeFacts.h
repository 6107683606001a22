#pragma once

#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"
#include "browser/view/BrowseNode.h"

/// What the browse configuration and the store say about nodes. Make one for each run of questions: it remembers the
/// looks of the last element that it was asked about.
class CNodeFacts
{
public:
    CNodeFacts(const ITNBConfig& config, const CDataBaseIF& dataBase) noexcept : m_config(config), m_dataBase(dataBase)
    {
    }

    /// Whether the node is of the mark type, or leads to instances that are.
    bool IsOfMarkType(const CBrowseNode& node) const;
    bool IsOfListType(const CBrowseNode& node) const;

    /// "eR64Da[]", "Unit", "(Test, Measurement)[]"; empty for an instance that is gone.
    String GetAttributeTypeText(const ToInstDa* instance, const String& attribute) const;
    /// Gives the instances the names that `element` wants for them; one without such a name keeps its own.
    void Represent(const ToInstDa* element, std::span<InstanceListEntry> entries) const;

    /// What the trees show for the node.
    CTreeItemInfo MakeItemInfo(CBrowseNode& node);

private:
    struct InstanceLook
    {
        const ToInstDa* element;
        bool hasChildren;
        int image;
        int overlay;
    };

    /// The entity that the node stands for or belongs to; for a reference, those that it may lead to.
    std::vector<String> TypeNamesOf(const CBrowseNode& node) const;
    std::vector<String> RelatedEntityNames(const ToInstDa* instance, const String& reference) const;
    void DescribeInstance(const CBrowseNode& node, CTreeItemInfo& info);
    void DescribeMeta(const CBrowseNode& node, CTreeItemInfo& info) const;

    const ITNBConfig& m_config;
    const CDataBaseIF& m_dataBase;
    std::optional<InstanceLook> m_lastLook;
};
