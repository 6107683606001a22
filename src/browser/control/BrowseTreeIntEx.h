/*
 * Declares the object through which hosts and the property storage reach the options of the browse
 * tree. It holds no option itself, only a shared adapter that leads to the view, so a getter
 * reports the view's present state, whether that came from a host, from a load or from elsewhere.
 * The COM methods are `noexcept` and answer with an HRESULT.
 */
#pragma once

#include "browser/control/PersistableCOMSubObject.h"

#include <porvctl.h>

#include <memory>

class CViewConnectTNBInt;

/// The control's `BrowseTree`: the options of the two trees.
class CBrowseTreeIntEx final : public DualObject<ITNBBrowseTree, CPersistableCOMSubObject>
{
public:
    /// The page size of a new control.
    static constexpr long kDefaultMaxData = 1000;

    // `adapter` must not be null: the methods use it unchecked.
    explicit CBrowseTreeIntEx(std::shared_ptr<CViewConnectTNBInt> adapter) noexcept : m_adapter(std::move(adapter)) {}

    HRESULT STDMETHODCALLTYPE get_CanSplit(long* canSplit) noexcept override;
    HRESULT STDMETHODCALLTYPE put_CanSplit(long canSplit) noexcept override;
    HRESULT STDMETHODCALLTYPE get_SplitState(long* perMille) noexcept override;
    HRESULT STDMETHODCALLTYPE put_SplitState(long perMille) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowTypeInfo(long* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowTypeInfo(long show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowValueInfo(long* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowValueInfo(long show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_ShowMetaInfo(long* show) noexcept override;
    HRESULT STDMETHODCALLTYPE put_ShowMetaInfo(long show) noexcept override;
    HRESULT STDMETHODCALLTYPE get_RootName(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE put_RootName(BSTR name) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Title(BSTR* title) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Title(BSTR title) noexcept override;
    HRESULT STDMETHODCALLTYPE get_SortBehavior(enumSortBehavior* behavior) noexcept override;
    HRESULT STDMETHODCALLTYPE put_SortBehavior(enumSortBehavior behavior) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MaxData(long* pageSize) noexcept override;
    HRESULT STDMETHODCALLTYPE put_MaxData(long pageSize) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MaxDataActive(long* active) noexcept override;
    HRESULT STDMETHODCALLTYPE put_MaxDataActive(long active) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    // Private here, yet `ExchangeGroups` can call it, because it does so through the base class,
    // where access is checked.
    void DoPropExchange(CPropExchange& exchange) override;

    // The view only knows sorted or not, so this yields one of two values.
    enumSortBehavior GetSortBehavior() const;
    /// Ignores what is no `enumSortBehavior`.
    void SetSortBehavior(unsigned long behavior);

    // Shared ownership keeps the adapter alive while a host still holds this object.
    std::shared_ptr<CViewConnectTNBInt> m_adapter;
};
