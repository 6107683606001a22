#pragma once

#include "base/com/ComPtr.h"

#include <runtime/Properties.h>

class CBrowseNode;
class CViewConnect;

/// What a host is given of a node: the store's object for its instance. It keeps neither the node nor the view, so it
/// outlasts both.
class CElementTNBInt
{
public:
    /// `node` may be null.
    CElementTNBInt(const CBrowseNode* node, const CViewConnect& view);

    /// Null when the node had no instance.
    const ComPtr<IUnknown>& GetInstance() const noexcept { return m_instance; }
    /// The names are read only now: most elements are never asked for them.
    ComPtr<hv::orv::easyImpl::IPropertyCollectionImpl> MakeProperties() const;

private:
    ComPtr<IUnknown> m_instance;
};
