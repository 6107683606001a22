/*
 * Declares the thin wrapper that gives scripts access to one runtime property.
 */
#pragma once

#include <porvctl.h>
#include <runtime/Properties.h>
#include <winkit/CmdTarget.h>

/// The automation object of one property.
class CPropertyInt final : public DualObject<IProperty>
{
public:
    explicit CPropertyInt(ComPtr<hv::orv::easyImpl::IPropertyImpl> property) noexcept;

    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Default(long* isDefault) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Value(VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Value(VARIANT value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* name) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    // Passed to the table as a function, since the table is shared and the name depends on the
    // object that was called.
    static String NameOf(const DispatchCall& call);

    // Holding the reference keeps the runtime's property alive while a script has the wrapper.
    ComPtr<hv::orv::easyImpl::IPropertyImpl> m_property;
};
