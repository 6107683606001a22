#pragma once

#include "automation/InterfaceHook.h"

#include <porvctl.h>
#include <runtime/Elements.h>

/// The members that every element of the data model has. `Dual` is the object's own interface: `IORVElement`, or one
/// of the channel model's, which all derive from it. Nothing is cached, and every object handed out is a new one.
template <class Dual>
class tORVElementInt : public CORVHiddenInterfaceHook<CCmdTarget, IORVElement, IORVElementImpl, Dual>
{
public:
    explicit tORVElementInt(IORVElementImpl* element) noexcept : m_element(element) {}

    HRESULT STDMETHODCALLTYPE get_Instance(IUnknown** instance) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Path(BSTR* path) noexcept override;
    HRESULT STDMETHODCALLTYPE IsKindOf(BSTR type, long* answer) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Properties(IProperties** properties) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Name(BSTR name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_TransportDataCollection(ITransportDataCollection** data) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Children(IORVElements** children) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) noexcept override;

    IORVElementImpl* GetImpl() noexcept final { return m_element.get(); }
    const DispatchTable& GetDispatchTable() const override;

private:
    ComPtr<IORVElementImpl> m_element;
};

/// An element that is no part of the channel model.
using CORVElementInt = tORVElementInt<IORVElement>;
