/*
 * Declares the automation wrapper around a data store and, by the alias at the end, the collection
 * that hands out such wrappers. The wrapper keeps no copy of the data, so its getters show the
 * element's present state.
 */
#pragma once

#include "stores/datastores/DSBElementImpl.h"
#include "stores/list/StoreElementCollInt.h"

#include <porvctl.h>

/// The automation object of a data store.
class CDSBElementInt final : public DualObject<IPorvDSBElement>
{
public:
    using Impl = CDSBElementImpl;
    using Dual = IPorvDSBElement;

    // `element` must not be null, as the members use it unchecked.
    explicit CDSBElementInt(ComPtr<CDSBElementImpl> element) noexcept : m_element(std::move(element)) {}

    HRESULT STDMETHODCALLTYPE get_StoreDefinition(BSTR* parameters) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Type(BSTR* type) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Name(BSTR name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Protected(long* isProtected) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Protected(long isProtected) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Visible(long* visible) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Visible(long visible) noexcept override;
    HRESULT STDMETHODCALLTYPE Export(BSTR path) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    // A counted reference: the element lives as long as a client holds this object, even if the
    // collection has dropped it.
    ComPtr<CDSBElementImpl> m_element;
};

using CDSBElementCollInt = tStoreElementCollInt<IPorvDSBElements, CDSBElementInt>;
