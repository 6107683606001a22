#pragma once

#include "base/hv/qar/StringBase.h"

#include <array>

namespace lyt
{

struct NodeKind
{
    const wchar_t* name;
    const NodeKind* parent;
    /// The parent's list that holds such nodes.
    const wchar_t* list;
    /// What such a node calls its parent.
    const wchar_t* parentReference;
    /// The attribute by which a node is known again when the file is read anew.
    const wchar_t* key;
};

inline constexpr NodeKind kRoot{L"root", nullptr, L"", L"", L""};
inline constexpr NodeKind kManager{L"data_store_manager", &kRoot, L"managers", L"root", L"version"};
inline constexpr NodeKind kStoreType{L"store_type", &kManager, L"storetypes", L"manager", L"name"};
inline constexpr NodeKind kFileFilter{L"file_filter", &kStoreType, L"filefilters", L"storetype", L"extension"};
inline constexpr NodeKind kStoreDefinition{L"store_definition", &kStoreType, L"storedefinitions", L"storetype",
                                           L"name"};

inline constexpr std::array kNodeKinds{&kManager, &kStoreType, &kFileFilter, &kStoreDefinition};

/// The kind of the nodes in a list of `parent`; null when it has no such list.
inline const NodeKind* FindChildKind(const NodeKind& parent, const String& list) noexcept
{
    for (const NodeKind* kind : kNodeKinds)
        if (kind->parent == &parent && list == kind->list)
            return kind;
    return nullptr;
}

} // namespace lyt
