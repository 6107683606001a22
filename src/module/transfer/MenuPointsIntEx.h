/*
 * Declares a wrapper for one menu entry and a wrapper for the list of them. The list wrapper makes
 * entry wrappers through WrapItem, and both work directly on the core objects.
 */
#pragma once

// The automation objects through which hosts see a context menu.

#include "automation/CollectionInt.h"
#include "module/transfer/MenuPoints.h"

#include <porvctl.h>

class CMenuPointIntEx final : public DualObject<IMenuPoint>
{
public:
    // `point` must not be null, as the methods use it without a test.
    explicit CMenuPointIntEx(ComPtr<IMenuPointImpl> point) noexcept : m_point(std::move(point)) {}

    HRESULT STDMETHODCALLTYPE get_Text(BSTR* text) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Text(BSTR text) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ID(long* id) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ID(long id) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Tag(VARIANT* tag) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Tag(VARIANT tag) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Enable(VARIANT_BOOL* enable) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Enable(VARIANT_BOOL enable) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Check(VARIANT_BOOL* check) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Check(VARIANT_BOOL check) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    // The reference keeps the entry alive for as long as a host holds the wrapper, even if the
    // list lets go of it.
    ComPtr<IMenuPointImpl> m_point;
};

// The base supplies the members that collections share, such as Item and Remove; only Add, the
// wrapping and the table are particular to menus.
class CMenuPointsIntEx final : public tCollectionInt<IMenuPoints, IMenuPointsImpl, IMenuPoint>
{
public:
    using tCollectionInt::tCollectionInt;

    HRESULT STDMETHODCALLTYPE Add(BSTR text, long id, IMenuPoint** point) noexcept override;

    ComPtr<IMenuPoint> WrapItem(IMenuPointImpl* point) override;
    const DispatchTable& GetDispatchTable() const override;
};
