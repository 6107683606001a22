#include <winkit/CmdTarget.h>

#include "Invocation.h"
#include "TypeLibrary.h"

#include <algorithm>

HRESULT CCmdTarget::QueryInterface(REFIID iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = ComPtr<IUnknown>(FindInterface(iid)).detach();
    return *object ? S_OK : E_NOINTERFACE;
}

ULONG CCmdTarget::AddRef() noexcept
{
    return m_owner ? m_owner->AddRef() : RefCounted::AddRef();
}

ULONG CCmdTarget::Release() noexcept
{
    return m_owner ? m_owner->Release() : RefCounted::Release();
}

const DispatchTable& CCmdTarget::GetDispatchTable() const
{
    static const DispatchTable empty;
    return empty;
}

IUnknown* CCmdTarget::FindInterface(REFIID iid) noexcept
{
    return iid == IID_IUnknown || iid == IID_IDispatch || iid == GetDispatchIID() ? GetIDispatch() : nullptr;
}

HRESULT CCmdTarget::DispatchTypeInfoCount(UINT* count) noexcept
{
    return ReturnValue(count, [&] { return FindOwnTypeInfo(GetDispatchIID()) ? 1 : 0; });
}

HRESULT CCmdTarget::DispatchTypeInfo(UINT index, ITypeInfo** typeInfo) noexcept
{
    return ReturnObject(typeInfo, [&] {
        ComPtr<ITypeInfo> found = index == 0 ? FindOwnTypeInfo(GetDispatchIID()) : nullptr;
        if (!found)
            ThrowHResult(DISP_E_BADINDEX);
        return found;
    });
}

HRESULT CCmdTarget::DispatchIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept
{
    if (iid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids || count == 0 || !names[0])
        return E_INVALIDARG;

    // Names after the first are those of arguments, which are only passed by position.
    std::fill_n(ids, count, DISPID_UNKNOWN);
    return GuardHResult([&] {
        const std::optional<DISPID> id = GetDispatchTable().FindId(names[0]);
        ids[0] = id.value_or(DISPID_UNKNOWN);
        return id && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    });
}

HRESULT CCmdTarget::DispatchInvoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept
{
    if (iid != IID_NULL)
        return DISP_E_UNKNOWNINTERFACE;
    if (!parameters)
        return E_INVALIDARG;
    if (result)
        VariantInit(result);

    // The member may fire an event whose handler drops the caller's reference.
    const ComPtr<CCmdTarget> keepAlive(this);
    return GuardHResult([&] {
        return Invocation::Run(*this, id, {locale, flags, *parameters, result, exception, badArgument});
    });
}
