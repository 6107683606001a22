/*
 * Holds a list of elements made by the caller and hands them out by index, up to a limit that can
 * be changed at any time.
 */
#pragma once

#include "base/com/Variant.h"

#include <runtime/CollectionImpl.h>
#include <runtime/Elements.h>

#include <functional>

namespace orvcore
{

// The limit hides elements without dropping them, so raising it brings them back. The list keeps
// references to its elements but does not follow the store.
class ElementCollection final : public hv::orv::com::tReadCollectionImpl<IORVElementsImpl>
{
public:
    using Elements = std::vector<ComPtr<IORVElementImpl>>;

    explicit ElementCollection(Elements elements) : m_elements(std::move(elements)) {}

    HRESULT Item(const long& index, IORVElementImpl** item) noexcept override;
    HRESULT Count(long* count) noexcept override;
    HRESULT GetTransportDataCollection(hv::transportData::ITransportDataCollImpl** data) noexcept override;
    HRESULT GetMaxCount(long* count) noexcept override;
    HRESULT SetMaxCount(long count) noexcept override;
    HRESULT IsIncomplete(long* incomplete) noexcept override;
    HRESULT Sort(long descending) noexcept override;
    HRESULT SortByPath(const String& path, long descending) noexcept override;

private:
    long CountShown() const noexcept;
    void SortBy(const std::function<Variant(IORVElementImpl&)>& valueOf, bool descending);

    Elements m_elements;
    // Values of zero or below show everything.
    long m_maxCount = 0;
};

} // namespace orvcore
