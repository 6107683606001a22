#pragma once

// The interfaces of every implementation collection, the runtime's and the module's. Items are counted from 0 and come
// with one reference; a number or name that names no item is E_INVALIDARG.

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

namespace hv::orv::com
{

template <class I>
struct tIIteratorImpl : IUnknown
{
    /// S_FALSE and null at the end.
    virtual HRESULT Next(I** item) noexcept = 0;
    virtual HRESULT Skip(long count) noexcept = 0;
    virtual HRESULT Reset() noexcept = 0;
    virtual HRESULT Clone(tIIteratorImpl** copy) noexcept = 0;
};

template <class I>
struct tIReadCollectionImpl : IUnknown
{
    using ItemType = I;

    virtual HRESULT Item(const long& index, I** item) noexcept = 0;
    virtual HRESULT Count(long* count) noexcept = 0;
    virtual HRESULT GetIterator(tIIteratorImpl<I>** iterator) noexcept = 0;
};

template <class I>
struct tICollectionImpl : tIReadCollectionImpl<I>
{
    virtual HRESULT Remove(const long& index) noexcept = 0;
    /// Reports a failure only by throwing `cErrCode`.
    virtual HRESULT RemoveAll() = 0;
    virtual HRESULT Swap(const long& first, const long& second) noexcept = 0;
};

/// Names are compared ignoring case.
template <class I>
struct tINamedCollectionImpl : tICollectionImpl<I>
{
    using tICollectionImpl<I>::Item;
    using tICollectionImpl<I>::Remove;

    virtual HRESULT Item(const String& name, I** item) noexcept = 0;
    virtual HRESULT Remove(const String& name) noexcept = 0;
    virtual HRESULT Exists(const String& name, long* exists) noexcept = 0;
};

} // namespace hv::orv::com
