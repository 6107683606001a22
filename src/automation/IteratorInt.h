/*
 * Adapts a runtime iterator to the standard COM enumerator. Next draws raw items through
 * FetchInto, which has the collection wrap them as automation objects, while Skip and Reset go
 * straight to the runtime iterator. The position is kept in that iterator, so Clone copies the
 * iterator but shares the collection.
 */
#pragma once

#include "base/Guard.h"
#include "base/com/RefCounted.h"

#include <runtime/Collections.h>

/// What `_NewEnum` hands out. It keeps the collection's wrapper, which wraps the items for it.
template <class Collection>
class tIteratorInt final : public ComObject<IEnumVARIANT>
{
public:
    using ItemImpl = typename Collection::ItemImpl;
    using IteratorImpl = hv::orv::com::tIIteratorImpl<ItemImpl>;

    tIteratorInt(ComPtr<IteratorImpl> iterator, ComPtr<Collection> collection) noexcept
        : m_collection(std::move(collection)), m_iterator(std::move(iterator))
    {
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept override
    {
        if (count > 0 && !items)
            return E_POINTER;
        ULONG filled = 0;
        const HRESULT result = GuardHResult([&] {
            while (filled < count && FetchInto(items[filled]))
                ++filled;
            // Running out is no error: with 3 items left and 5 asked for, the loop stops at filled
            // = 3 and the answer is S_FALSE.
            return filled == count ? S_OK : S_FALSE;
        });
        // Set after a failure too, so that the caller knows how many slots hold an object.
        if (fetched)
            *fetched = filled;
        return result;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG count) noexcept override
    {
        // Capped because long is signed: a count of 3000000000, cast directly, would come out
        // negative.
        return m_iterator->Skip(static_cast<long>(std::min<ULONG>(count, LONG_MAX)));
    }

    HRESULT STDMETHODCALLTYPE Reset() noexcept override { return m_iterator->Reset(); }

    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) noexcept override
    {
        return ReturnObject(copy, [&] {
            ComPtr<IteratorImpl> iterator;
            ThrowIfFailed(m_iterator->Clone(iterator.put()));
            return MakeObject<tIteratorInt>(iterator, m_collection);
        });
    }

private:
    bool FetchInto(VARIANT& slot)
    {
        ComPtr<ItemImpl> item;
        ThrowIfFailed(m_iterator->Next(item.put()));
        // The end of the walk is a success code without an item, so the pointer is tested and not
        // the result.
        if (!item)
            return false;
        // Detaching passes the reference on to the slot, which the caller must clear; whatever the
        // slot held before is overwritten, not released.
        slot = Variant(static_cast<IDispatch*>(m_collection->WrapItem(item.get()).get())).detach();
        return true;
    }

    ComPtr<Collection> m_collection;
    ComPtr<IteratorImpl> m_iterator;
};
