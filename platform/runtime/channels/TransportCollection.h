#pragma once

#include "channels/ElementCollection.h"

#include <runtime/TransportData.h>

namespace orvcore
{

/// A collection whose default item lists the elements' instances; throws the failure of an element that has none.
ComPtr<hv::transportData::ITransportDataCollImpl> CreateTransportCollection(
    const ElementCollection::Elements& elements);

} // namespace orvcore
