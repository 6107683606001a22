#pragma once

#include "browser/control/ElementTNBInt.h"

#include <porvctl.h>
#include <winkit/CmdTarget.h>

/// The automation object of an element in the browser's events and collections: an instance and its properties.
class CElementIntEx final : public DualObject<IORVElement>
{
public:
    explicit CElementIntEx(CElementTNBInt element) noexcept : m_element(std::move(element)) {}

    HRESULT STDMETHODCALLTYPE get_Instance(IUnknown** instance) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Properties(IProperties** properties) noexcept override;

    // These belong to the elements of the data model.
    HRESULT STDMETHODCALLTYPE get_Path(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsKindOf(BSTR, long*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Name(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Name(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TransportDataCollection(ITransportDataCollection**) noexcept override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_Children(IORVElements**) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_Type(BSTR*) noexcept override { return E_NOTIMPL; }

    const DispatchTable& GetDispatchTable() const override;

private:
    CElementTNBInt m_element;
};
