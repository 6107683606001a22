#pragma once

#include "base/com/RefCounted.h"

#include <runtime/Instance.h>
#include <runtime/Properties.h>

/// An attribute of an instance as a read-only property. Its value is read from the runtime at each request.
class CORVPropertyImpl : public RefCounted<hv::orv::easyImpl::IPropertyImpl>
{
public:
    CORVPropertyImpl(ComPtr<IValueAccess> values, const String& name, hv::orv::DataType type);

    long IsDefault() noexcept override { return 1; }
    HRESULT GetName(String& name) noexcept override;
    HRESULT GetValue(VARIANT* value) noexcept override;
    HRESULT SetValue(const VARIANT&) noexcept override { return E_ACCESSDENIED; }
    hv::orv::DataType GetDataType() noexcept override { return m_type; }
    HRESULT GetDisplayName(String&) noexcept override { return E_NOTIMPL; }

private:
    ComPtr<IValueAccess> m_values;
    String m_name;
    hv::orv::DataType m_type;
};

/// The same with a name to show.
class CGuiPropImpl final : public CORVPropertyImpl
{
public:
    CGuiPropImpl(ComPtr<IValueAccess> values, const String& name, const String& displayName, hv::orv::DataType type);

    HRESULT GetDisplayName(String& name) noexcept override;

private:
    String m_displayName;
};
