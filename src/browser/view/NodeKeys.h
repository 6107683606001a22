#pragma once

#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"
#include "browser/view/NodeStore.h"

inline constexpr std::wstring_view kRootKey = L"root";

/// The keys that name nodes in the scroll and expansion states, both ways. Make one for each text: it indexes the
/// children of a node when it first looks among them.
class CNodeKeys
{
public:
    CNodeKeys(const ITNBConfig& config, const CDataBaseIF& dataBase, const CNodeStore& nodes);

    /// Escaped; empty for a node that has none.
    std::wstring NodeKeyText(const CBrowseNode& node) const;
    /// Null when no child has that key, which is read as `NodeKeyText` writes it. Case is ignored.
    CBrowseNode* FindChild(const CBrowseNode& parent, std::wstring_view key);

    /// Empty when it cannot be read.
    String ValueText(const CBrowseNode& node, const wchar_t* attribute) const;

private:
    /// How instances are named, which depends on the kind of the store.
    enum class Mode
    {
        /// By their address, which is never found again.
        Address,
        /// Those without an id by their name.
        EntityAndId,
        NameOrChannelNumber,
    };

    using Index = std::unordered_map<std::string, CBrowseNode*>;

    /// Not yet escaped.
    std::wstring PlainKey(const CBrowseNode& node) const;
    String InstanceKey(const CBrowseNode& node) const;
    String IdKey(const CBrowseNode& node) const;
    bool IsChannel(const CBrowseNode& node) const;
    Index IndexChildren(const CBrowseNode& parent) const;

    const ITNBConfig& m_config;
    const CDataBaseIF& m_dataBase;
    const CNodeStore& m_nodes;
    Mode m_mode = Mode::Address;
    std::unordered_map<const CBrowseNode*, Index> m_indexes;
};
