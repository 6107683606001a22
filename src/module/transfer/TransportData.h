#pragma once

// What a drag or a copy of a control hands over: named items that are rendered together into one data object. The
// kinds are those of `enumTransportDataType`.

#include "base/hv/orv/QueryConditions.h"

#include <porvctl.h>
#include <runtime/TransportData.h>

namespace hv::transportData
{

/// Under the identifier "File" it is a file drop; any other names a registered format of the same layout.
struct ITransportFileFormatImpl : ITransportDataImpl
{
    virtual void AddFile(const String& path) = 0;
};

struct ITransportQueryConditionsImpl : ITransportDataImpl
{
    /// Null until it is set.
    virtual ComPtr<orv::IQueryConditionList> GetConditions() const noexcept = 0;
    virtual void SetConditions(orv::IQueryConditionList* conditions) noexcept = 0;
};

} // namespace hv::transportData

/// An empty collection that makes items of every kind.
ComPtr<hv::transportData::ITransportDataCollImpl> CreateTransportDataCollCoreORV();

void AddConditionsItem(hv::transportData::ITransportDataCollImpl& collection, hv::orv::IQueryConditionList* conditions);
