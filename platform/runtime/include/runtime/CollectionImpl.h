/*
 * Supplies the collection interfaces in layers. `tReadCollectionImpl` adds counting of references
 * and iteration; on top of it, `tCollectionImpl` keeps items in a vector, while `tNamedListImpl`
 * works on a `NamedList` that a derived class provides, and `tNamedCollectionImpl` owns such a
 * list. Iterators read through the public `Count` and `Item`, so they suit any of these
 * collections. The `noexcept` methods run code that may throw inside the guard helpers, whereas
 * `RemoveAll` lets exceptions out.
 */
#pragma once

// The implementations of the collection interfaces, for the runtime's collections and the module's alike.

#include "base/Guard.h"
#include "base/com/RefCounted.h"

#include <runtime/Collections.h>
#include <runtime/NamedList.h>

#include <algorithm>
#include <vector>

namespace hv::orv::com
{

/// Walks the items that its collection had when the walk began, so the collection may change meanwhile.
template <class I>
class tIteratorImpl final : public RefCounted<tIIteratorImpl<I>>
{
public:
    // `m_collection` is declared before `m_items` and so is already set when `ReadItems` uses it.
    // Keep that order.
    explicit tIteratorImpl(tIReadCollectionImpl<I>* collection) : m_collection(collection), m_items(ReadItems()) {}
    // The copy starts with a reference count of its own, but takes over the items and position
    // without reading the collection again.
    tIteratorImpl(const tIteratorImpl& other)
        : RefCounted<tIIteratorImpl<I>>(),
          m_collection(other.m_collection),
          m_items(other.m_items),
          m_position(other.m_position)
    {
    }

    // The temporary `ComPtr` takes a reference that `detach` hands to the caller, while `m_items`
    // keeps its own. The result follows from the pointer, so a null item would look like the end.
    HRESULT Next(I** item) noexcept override
    {
        if (!item)
            return E_POINTER;
        *item = Remaining() > 0 ? ComPtr<I>(m_items[m_position++]).detach() : nullptr;
        return *item ? S_OK : S_FALSE;
    }

    HRESULT Skip(long count) noexcept override
    {
        if (count < 0)
            return E_INVALIDARG;
        // With 5 items and position 3, `Skip(4)` moves by 2 to the end and answers S_FALSE;
        // `Skip(2)` ends at the same place with S_OK.
        const long skipped = std::min(count, Remaining());
        m_position += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    HRESULT Reset() noexcept override
    {
        return GuardHResult([&] {
            // Assigned only once the new list is complete, so a failed read leaves the old items
            // and position in place.
            m_items = ReadItems();
            m_position = 0;
        });
    }

    HRESULT Clone(tIIteratorImpl<I>** copy) noexcept override
    {
        return ReturnObject(copy, [&] { return MakeObject<tIteratorImpl>(*this); });
    }

private:
    long Remaining() const noexcept { return static_cast<long>(m_items.size()) - m_position; }

    std::vector<ComPtr<I>> ReadItems() const
    {
        long count = 0;
        ThrowIfFailed(m_collection->Count(&count));
        // Sized in advance so that each slot can receive the reference that `Item` returns; if one
        // fails, the vector releases those already read.
        std::vector<ComPtr<I>> items(count);
        for (long index = 0; index < count; ++index)
            ThrowIfFailed(m_collection->Item(index, items[index].put()));
        return items;
    }

    ComPtr<tIReadCollectionImpl<I>> m_collection;
    std::vector<ComPtr<I>> m_items;
    long m_position = 0;
};

/// Gives a collection its reference count and its iterator.
template <class Interface>
class tReadCollectionImpl : public RefCounted<Interface>
{
public:
    using ItemType = typename Interface::ItemType;

    HRESULT GetIterator(tIIteratorImpl<ItemType>** iterator) noexcept override
    {
        // The iterator holds a reference to this collection, which therefore lives at least as
        // long as its iterators.
        return ReturnObject(iterator, [&] { return MakeObject<tIteratorImpl<ItemType>>(this); });
    }
};

/// A `tICollectionImpl` that holds a reference to each of its items.
template <class Interface>
class tCollectionImpl : public tReadCollectionImpl<Interface>
{
public:
    using ItemType = typename Interface::ItemType;

    HRESULT Item(const long& index, ItemType** item) noexcept override
    {
        return ReturnObject(item, [&] { return At(index); });
    }

    HRESULT Count(long* count) noexcept override
    {
        return ReturnValue(count, [&] { return m_items.size(); });
    }

    HRESULT Remove(const long& index) noexcept override
    {
        return GuardHResult([&] {
            // Keeps the item alive until the erase is done, so a destructor that runs on the last
            // release finds the vector consistent. `At` also checks the index before it is used to
            // form an iterator.
            const ComPtr<ItemType> removed = At(index);
            m_items.erase(m_items.begin() + index);
        });
    }

    HRESULT RemoveAll() override
    {
        // The vector is emptied before the items are released, so a release that calls back into
        // the collection finds it empty.
        const auto removed = std::exchange(m_items, {});
        return S_OK;
    }

    HRESULT Swap(const long& first, const long& second) noexcept override
    {
        // Both indices are checked before anything is exchanged.
        return GuardHResult([&] { std::swap(At(first), At(second)); });
    }

protected:
    std::vector<ComPtr<ItemType>>& Items() noexcept { return m_items; }

private:
    // The range check behind `Item`, `Remove` and `Swap`: with 3 items, 0 to 2 pass, while -1 and
    // 3 throw.
    ComPtr<ItemType>& At(long index)
    {
        if (index < 0 || index >= static_cast<long>(m_items.size()))
            ThrowHResult(E_INVALIDARG);
        return m_items[index];
    }

    std::vector<ComPtr<ItemType>> m_items;
};

/// A `tINamedCollectionImpl` over a list of values that is kept elsewhere, each presented as an item on demand.
template <class Interface, class Value>
class tNamedListImpl : public tReadCollectionImpl<Interface>
{
public:
    using ItemType = typename Interface::ItemType;

    HRESULT Item(const long& index, ItemType** item) noexcept override
    {
        return ReturnObject(item, [&] { return Present(Items().At(index)); });
    }

    HRESULT Item(const String& name, ItemType** item) noexcept override
    {
        return ReturnObject(item, [&] { return Present(Items().At(name)); });
    }

    HRESULT Count(long* count) noexcept override
    {
        return ReturnValue(count, [&] { return Items().Count(); });
    }

    HRESULT Exists(const String& name, long* exists) noexcept override
    {
        return ReturnValue(exists, [&] { return Items().Contains(name); });
    }

    HRESULT Remove(const long& index) noexcept override { return RemoveAt(index); }
    HRESULT Remove(const String& name) noexcept override { return RemoveAt(name); }

    HRESULT RemoveAll() override
    {
        // The hook runs for the values before the list is cleared. If it throws, the list keeps
        // them all, although the hook has already run for the earlier ones.
        for (const auto& entry : Items())
            OnRemove(entry.value);
        Items().Clear();
        return S_OK;
    }

    HRESULT Swap(const long& first, const long& second) noexcept override
    {
        return GuardHResult([&] { Items().Swap(first, second); });
    }

protected:
    // Asked for again in each operation, so a derived class may look up or load its list here; a
    // throw reaches the caller as the guard reports it, or directly from `RemoveAll`.
    virtual NamedList<Value>& Items() = 0;
    virtual ComPtr<ItemType> Present(const Value& value) = 0;
    /// Called before a value is removed; throwing `cErrCode` keeps it.
    virtual void OnRemove(const Value&) {}

private:
    template <class Key>
    HRESULT RemoveAt(const Key& key) noexcept
    {
        // A throw from the lookup or from `OnRemove` comes before `Remove`, so the value stays in
        // the list.
        return GuardHResult([&] {
            NamedList<Value>& items = Items();
            OnRemove(items.At(key));
            items.Remove(key);
        });
    }
};

/// A `tINamedCollectionImpl` that holds a reference to each of its items; add and rename them through `Items()`.
/// `Stored` may be the items' own class.
template <class Interface, class Stored = typename Interface::ItemType>
class tNamedCollectionImpl : public tNamedListImpl<Interface, ComPtr<Stored>>
{
protected:
    NamedList<ComPtr<Stored>>& Items() noexcept final { return m_items; }

private:
    // Converts the stored class to the interface, so a derived class can work with its own type in
    // `Items()` while callers see `ItemType`.
    ComPtr<typename Interface::ItemType> Present(const ComPtr<Stored>& item) final { return item; }

    NamedList<ComPtr<Stored>> m_items;
};

} // namespace hv::orv::com
