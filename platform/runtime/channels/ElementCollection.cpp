/*
 * Serves a fixed list of elements, with an optional limit on how many are shown and with sorting
 * by name or by an attribute. Both sorts fetch a value per element, turn it into a comparable key
 * and reorder the whole list. The limit applies afterwards, so sorting can change which elements
 * are visible.
 */
#include "channels/ElementCollection.h"

#include "base/hv/qar/SortKey.h"
#include "channels/TransportCollection.h"
#include "store/Instance.h"
#include "store/Values.h"

#include <cmath>

namespace orvcore
{

namespace
{

/// No value comes before numbers, and numbers before texts.
using SortKey = std::variant<std::monostate, double, std::string>;

// Takes a copy because the conversion works in place. Ascending, an empty value, 7 and "abc" come
// in that order; the text "10" stays a text and follows all numbers.
SortKey MakeSortKey(Variant value)
{
    if (value.vt == VT_BSTR)
        return hv::qar::NoCaseSortKey(value.bstrVal);
    // Empty is tested first since the conversion would turn it into 0. NaN compares false with
    // everything, which would break the ordering that the sort relies on, so it counts as no
    // value.
    if (value.vt == VT_EMPTY || FAILED(VariantChangeType(&value, &value, 0, VT_R8)) || std::isnan(value.dblVal))
        return {};
    return value.dblVal;
}

Variant NameOf(IORVElementImpl& element)
{
    String name;
    return SUCCEEDED(element.GetName(name)) ? Variant(name.view()) : Variant();
}

// An element without a usable instance, or a path that leads to no owner, yields an empty value
// instead of failing the sort.
Variant ValueAt(IORVElementImpl& element, const String& path)
{
    ComPtr<IUnknown> instance;
    if (FAILED(element.GetInstance(instance.put())))
        return {};
    const auto [owner, name] = LocateAttribute(Instance::From(instance.get())->Data(), path);
    return owner ? ReadVariant(*owner, name) : Variant();
}

} // namespace

long ElementCollection::CountShown() const noexcept
{
    const auto count = static_cast<long>(m_elements.size());
    // Zero or a negative limit means no limit: of 5 elements, a limit of 3 shows 3, a limit of 0
    // or 9 shows 5.
    return m_maxCount > 0 ? std::min(count, m_maxCount) : count;
}

HRESULT ElementCollection::Item(const long& index, IORVElementImpl** item) noexcept
{
    return ReturnObject(item, [&] {
        // Indexes start at 0, and elements beyond the limit are as unreachable as ones that do not
        // exist.
        if (index < 0 || index >= CountShown())
            ThrowHResult(E_INVALIDARG);
        return m_elements[index];
    });
}

HRESULT ElementCollection::Count(long* count) noexcept
{
    return ReturnValue(count, [&] { return CountShown(); });
}

HRESULT ElementCollection::GetTransportDataCollection(hv::transportData::ITransportDataCollImpl** data) noexcept
{
    return ReturnObject(data, [&] {
        return CreateTransportCollection({m_elements.begin(), m_elements.begin() + CountShown()});
    });
}

HRESULT ElementCollection::GetMaxCount(long* count) noexcept
{
    return ReturnValue(count, [&] { return m_maxCount; });
}

HRESULT ElementCollection::SetMaxCount(long count) noexcept
{
    m_maxCount = count;
    return S_OK;
}

HRESULT ElementCollection::IsIncomplete(long* incomplete) noexcept
{
    return ReturnValue(incomplete, [&] { return CountShown() < std::ssize(m_elements); });
}

HRESULT ElementCollection::Sort(long descending) noexcept
{
    return GuardHResult([&] { SortBy(&NameOf, descending); });
}

HRESULT ElementCollection::SortByPath(const String& path, long descending) noexcept
{
    return GuardHResult([&] { SortBy([&](IORVElementImpl& element) { return ValueAt(element, path); }, descending); });
}

void ElementCollection::SortBy(const std::function<Variant(IORVElementImpl&)>& valueOf, bool descending)
{
    using Keyed = std::pair<SortKey, ComPtr<IORVElementImpl>>;
    std::vector<Keyed> keyed;
    // Values are read once per element and not at each comparison. Should reading throw,
    // `m_elements` still has its old order.
    for (const ComPtr<IORVElementImpl>& element : m_elements)
        keyed.emplace_back(MakeSortKey(valueOf(*element)), element);

    std::ranges::stable_sort(keyed, [&](const Keyed& left, const Keyed& right) {
        // Descending swaps the operands instead of reversing the result, so elements with equal
        // keys keep their order either way.
        return descending ? right.first < left.first : left.first < right.first;
    });
    std::ranges::transform(keyed, m_elements.begin(), &Keyed::second);
}

} // namespace orvcore
