#pragma once

#include "browser/control/ElementsTNBInt.h"

#include <porvctl.h>
#include <winkit/CmdTarget.h>

/// The control's `SelectedElements` or `MarkedElements`. It keeps no elements: each `Item` makes a new one.
class CElementsIntEx final : public DualObject<IORVElements>
{
public:
    explicit CElementsIntEx(std::shared_ptr<CElementsTNBInt> elements) noexcept : m_elements(std::move(elements)) {}

    HRESULT STDMETHODCALLTYPE Item(long index, IORVElement** element) noexcept override;
    /// Deselects or unmarks the element.
    HRESULT STDMETHODCALLTYPE Remove(long index) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Count(long* count) noexcept override;

    // These belong to the collections of the data model.
    HRESULT STDMETHODCALLTYPE Add(IUnknown*, IORVElement**) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown**) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RemoveAll() noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TransportDataCollection(ITransportDataCollection**) noexcept override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_IsIncomplete(long*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_MaxCount(long*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_MaxCount(long) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Sort(VARIANT, VARIANT) noexcept override { return E_NOTIMPL; }

    const DispatchTable& GetDispatchTable() const override;

private:
    std::shared_ptr<CElementsTNBInt> m_elements;
};
