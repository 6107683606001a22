#include "ControlParts.h"
#include "TypeLibrary.h"

#include <algorithm>

namespace winkit
{

IUnknown* ControlDescription::Find(REFIID iid) noexcept
{
    return ControlPart::Find(iid == IID_IProvideClassInfo ? IID_IProvideClassInfo2 : iid);
}

HRESULT ControlDescription::GetClassInfo(ITypeInfo** classInfo) noexcept
{
    return ReturnObject(classInfo, [&] {
        ComPtr<ITypeInfo> found = FindOwnTypeInfo(m_control.GetClass().clsid);
        if (!found)
            ThrowHResult(TYPE_E_ELEMENTNOTFOUND);
        return found;
    });
}

HRESULT ControlDescription::GetGUID(DWORD kind, GUID* guid) noexcept
{
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    return ReturnValue(guid, [&] { return m_control.GetClass().control->events; });
}

HRESULT ControlDescription::GetPages(CAUUID* pages) noexcept
{
    return ReturnValue(pages, [&] {
        const std::span<const CLSID> classes = m_control.GetClass().control->propertyPages;
        auto* const copy = static_cast<CLSID*>(CoTaskMemAlloc(classes.size_bytes()));
        if (!copy)
            ThrowHResult(E_OUTOFMEMORY);
        std::ranges::copy(classes, copy);
        return CAUUID{static_cast<ULONG>(classes.size()), copy};
    });
}

} // namespace winkit
