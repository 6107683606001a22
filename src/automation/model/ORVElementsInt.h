#pragma once

#include "automation/CollectionInt.h"

#include <porvctl.h>
#include <runtime/Elements.h>

/// The children of an element or a store. They can be sorted and limited in number, but not added to or removed.
class CORVElementsInt final : public tReadCollectionInt<IORVElements, IORVElementsImpl, IORVElement>
{
public:
    using tReadCollectionInt::tReadCollectionInt;

    HRESULT STDMETHODCALLTYPE Add(IUnknown* instance, IORVElement** element) noexcept override;
    HRESULT STDMETHODCALLTYPE Remove(long index) noexcept override;
    HRESULT STDMETHODCALLTYPE RemoveAll() noexcept override;
    HRESULT STDMETHODCALLTYPE get_TransportDataCollection(ITransportDataCollection** data) noexcept override;
    HRESULT STDMETHODCALLTYPE get_IsIncomplete(long* incomplete) noexcept override;
    HRESULT STDMETHODCALLTYPE get_MaxCount(long* count) noexcept override;
    HRESULT STDMETHODCALLTYPE put_MaxCount(long count) noexcept override;
    /// Either argument may be omitted; the order is then the collection's own, and the direction descending.
    HRESULT STDMETHODCALLTYPE Sort(VARIANT path, VARIANT descending) noexcept override;

    /// A root, group or channel comes out as such.
    ComPtr<IORVElement> WrapItem(IORVElementImpl* item) override;
    const DispatchTable& GetDispatchTable() const override;
};

/// A COM method that hands out the children of an implementation element or store.
template <class Impl>
HRESULT ReturnChildrenOf(Impl& parent, IORVElements** children) noexcept
{
    return ReturnObject(children, [&] {
        ComPtr<IORVElementsImpl> collection;
        ThrowIfFailed(parent.GetChildren(collection.put()));
        return MakeObject<CORVElementsInt>(collection);
    });
}
