#pragma once

#include <runtime/Collections.h>
#include <runtime/DataType.h>

namespace hv::orv::easyImpl
{

struct IPropertyImpl : IUnknown
{
    /// Whether the element has this property by its kind, rather than because it was added.
    virtual long IsDefault() noexcept = 0;
    virtual long IsValid() noexcept { return 1; }
    virtual HRESULT GetName(String& name) noexcept = 0;
    /// `value` need not be initialised. A missing value is VT_NULL.
    virtual HRESULT GetValue(VARIANT* value) noexcept = 0;
    /// No property can be renamed.
    virtual HRESULT SetName(const String&) noexcept { return E_ACCESSDENIED; }
    virtual HRESULT SetValue(const VARIANT& value) noexcept = 0;
    virtual DataType GetDataType() noexcept = 0;
    /// E_NOTIMPL when it has none.
    virtual HRESULT GetDisplayName(String& name) noexcept = 0;
};

struct IPropertyCollectionImpl : com::tINamedCollectionImpl<IPropertyImpl>
{
    /// No collection takes over a property of another.
    virtual HRESULT AddProperty(IPropertyImpl*) noexcept { return E_NOTIMPL; }
    /// Adds a property, or sets the one of that name: E_ACCESSDENIED when that is read-only, DISP_E_TYPEMISMATCH for a
    /// value that no property can hold.
    virtual HRESULT Add(const String& name, const VARIANT& value, IPropertyImpl** property) noexcept = 0;
};

} // namespace hv::orv::easyImpl

__CRT_UUID_DECL(hv::orv::easyImpl::IPropertyImpl, 0xd33b4029, 0x555a, 0x4f1a, 0xbc, 0xf5, 0x3f, 0x70, 0xc4, 0x3f, 0x22,
                0xe3)
__CRT_UUID_DECL(hv::orv::easyImpl::IPropertyCollectionImpl, 0x23cf249e, 0xc924, 0x4fe2, 0x9a, 0xdb, 0xc3, 0xc3, 0xce,
                0xf2, 0x81, 0xaf)
