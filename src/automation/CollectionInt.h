#pragma once

// The automation side of every collection. `Dual` is the collection's dual interface, `Impl` its implementation
// interface and `ItemDual` the dual interface of its items. Automation counts from 1, implementations from 0.
//
// The interfaces differ in which of the members below they have, so these are not marked `override`: each implements
// the interface's member of its signature, where there is one.

#include "automation/IteratorInt.h"

#include <winkit/CmdTarget.h>

#include <variant>

/// The 0-based position for a 1-based number; one that names no item stays one that names no item.
constexpr long ToPosition(long number) noexcept
{
    return number > 0 ? number - 1 : -1;
}

/// A text is a name; anything else must convert to a number, and gives its position. Throws `DISP_E_TYPEMISMATCH`.
std::variant<long, String> ConvertIndex(const VARIANT& index);

template <class Dual, class Impl, class ItemDual>
class tReadCollectionInt : public DualObject<Dual>
{
public:
    using ItemImpl = typename Impl::ItemType;

    explicit tReadCollectionInt(ComPtr<Impl> collection) noexcept : m_collection(std::move(collection)) {}

    /// A new automation object over `item`. A failure is thrown.
    virtual ComPtr<ItemDual> WrapItem(ItemImpl* item) = 0;

    Impl& GetCollection() const noexcept { return *m_collection; }

    HRESULT STDMETHODCALLTYPE Item(long index, ItemDual** item) noexcept
    {
        return ReturnObject(item, [&] { return Find(ToPosition(index)); });
    }

    HRESULT STDMETHODCALLTYPE Item(VARIANT index, ItemDual** item) noexcept
    {
        return ReturnObject(
            item, [&] { return std::visit([&](const auto& key) { return Find(key); }, ConvertIndex(index)); });
    }

    HRESULT STDMETHODCALLTYPE get_Count(long* count) noexcept override
    {
        return count ? m_collection->Count(count) : E_POINTER;
    }

    HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown** enumerator) noexcept override
    {
        return ReturnObject(enumerator, [&] {
            ComPtr<hv::orv::com::tIIteratorImpl<ItemImpl>> iterator;
            ThrowIfFailed(m_collection->GetIterator(iterator.put()));
            return MakeObject<tIteratorInt<tReadCollectionInt>>(iterator, this);
        });
    }

private:
    template <class Key>
    ComPtr<ItemDual> Find(const Key& key)
    {
        ComPtr<ItemImpl> item;
        ThrowIfFailed(m_collection->Item(key, item.put()));
        if (!item)
            ThrowHResult(E_UNEXPECTED);
        return WrapItem(item.get());
    }

    ComPtr<Impl> m_collection;
};

template <class Dual, class Impl, class ItemDual>
class tCollectionInt : public tReadCollectionInt<Dual, Impl, ItemDual>
{
public:
    using tReadCollectionInt<Dual, Impl, ItemDual>::tReadCollectionInt;

    HRESULT STDMETHODCALLTYPE Remove(long index) noexcept { return this->GetCollection().Remove(ToPosition(index)); }

    /// Only an exception of the implementation counts as a failure, not its result.
    HRESULT STDMETHODCALLTYPE RemoveAll() noexcept
    {
        const HRESULT result = GuardHResult([&] { this->GetCollection().RemoveAll(); });
        return result == S_OK || result == E_ACCESSDENIED || result == E_NOTIMPL ? result : E_UNEXPECTED;
    }
};

template <class Dual, class Impl, class ItemDual>
class tNamedCollectionInt : public tCollectionInt<Dual, Impl, ItemDual>
{
public:
    using tCollectionInt<Dual, Impl, ItemDual>::tCollectionInt;

    HRESULT STDMETHODCALLTYPE Remove(VARIANT index) noexcept
    {
        return GuardHResult([&] {
            return std::visit([&](const auto& key) { return this->GetCollection().Remove(key); }, ConvertIndex(index));
        });
    }

    HRESULT STDMETHODCALLTYPE Exists(BSTR name, long* exists) noexcept
    {
        if (!name || !exists)
            return E_POINTER;
        return GuardHResult([&] { return this->GetCollection().Exists(BstrToString(name), exists); });
    }
};

// The rows that collections have in their dispatch tables, with their messages: `ItemRow(2, &IProperties::Item)`.

/// Also the default member.
DispatchMember ItemRow(DISPID id, const DispatchTarget& member);
DispatchMember CountRow(DISPID id, const DispatchTarget& member);
DispatchMember NewEnumRow(const DispatchTarget& member);
DispatchMember ExistsRow(DISPID id, const DispatchTarget& member);
/// Its result is the member's HRESULT; with `failure`, every failure without a message reads as that one.
DispatchMember RemoveRow(DISPID id, const DispatchTarget& member, std::optional<HRESULT> failure = std::nullopt);
DispatchMember RemoveAllRow(DISPID id, const DispatchTarget& member);
