/*
 * Declares the object that scripts start from, which keeps the reason for a failed opening so that
 * the dispatch table can report it afterwards.
 */
#pragma once

#include <runtime/ScriptEntry.h>
#include <winkit/CmdTarget.h>

namespace orvcore
{

class ScriptEntry final : public DualObject<IORVRuntime>
{
public:
    HRESULT STDMETHODCALLTYPE OpenStore(BSTR path, IDispatch** store) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Environment(IDispatch** environment) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    /// Why the last `OpenStore` failed.
    String m_failure;
};

} // namespace orvcore
