#pragma once

#include <porvctl.h>
#include <runtime/Elements.h>
#include <winkit/CmdTarget.h>

/// A store as scripts see it: the name of its Importlet, and its root as its only child.
class CORVSimplifiedStoreInt final : public DualObject<IORVSimplifiedStore>
{
public:
    explicit CORVSimplifiedStoreInt(ISimplifiedStoreImpl* store) noexcept : m_store(store) {}

    HRESULT STDMETHODCALLTYPE get_Children(IORVElements** children) noexcept override;
    HRESULT STDMETHODCALLTYPE get_PluginName(BSTR* name) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    ComPtr<ISimplifiedStoreImpl> m_store;
};
