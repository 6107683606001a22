#pragma once

#include "base/com/RefCounted.h"

namespace orvcore
{

/// An object that may pass through a script's hands. Scripts can only hold what answers `IDispatch`, so it does,
/// without any members.
template <class... Interfaces>
class RuntimeObject : public ComObject<Interfaces..., IDispatch>
{
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept final
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept final { return DISP_E_BADINDEX; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) noexcept final
    {
        for (UINT index = 0; ids && index < count; ++index)
            ids[index] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) noexcept final
    {
        return DISP_E_MEMBERNOTFOUND;
    }
};

} // namespace orvcore
