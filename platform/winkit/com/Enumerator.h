#pragma once

#include "base/Guard.h"
#include "base/com/RefCounted.h"

#include <algorithm>
#include <vector>

namespace winkit
{

/// One of COM's `IEnum...` interfaces over a snapshot. `HandOut` turns an item into what the caller receives and owns.
template <class Interface, class Item, auto HandOut>
class Enumerator final : public ComObject<Interface>
{
public:
    using Result = decltype(HandOut(std::declval<const Item&>()));

    explicit Enumerator(std::vector<Item> items, std::size_t position = 0) noexcept
        : m_items(std::move(items)), m_position(position)
    {
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, Result* results, ULONG* fetched) noexcept override
    {
        if (!results)
            return E_POINTER;
        ULONG taken = 0;
        while (taken < count && m_position < m_items.size())
            results[taken++] = HandOut(m_items[m_position++]);
        if (fetched)
            *fetched = taken;
        return taken == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG count) noexcept override
    {
        const std::size_t skipped = std::min<std::size_t>(count, m_items.size() - m_position);
        m_position += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Reset() noexcept override
    {
        m_position = 0;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(Interface** copy) noexcept override
    {
        return ReturnObject(copy, [&] { return MakeObject<Enumerator>(m_items, m_position); });
    }

private:
    std::vector<Item> m_items;
    std::size_t m_position;
};

} // namespace winkit
