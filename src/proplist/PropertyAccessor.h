#pragma once

#include "base/com/ComPtr.h"
#include "base/com/Variant.h"

struct IDataCacheInstance;
struct IORVElement;

/// The rows of the property grid: one object's properties, in the order of the last sort. Rows are counted from 0.
/// It answers no `QueryInterface`.
struct IPropertyAccessor : IUnknown
{
    virtual String GetName(int row, bool useDisplayNames) = 0;
    /// "NOVALUE" for a value that is missing or cannot be read.
    virtual String GetValueText(int row) = 0;
    /// `value` must be empty, and stays so on failure.
    virtual HRESULT GetValue(VARIANT* value, int row) = 0;
    virtual int GetCount() = 0;

    // Both captions throw `hv::orv::Exception` when the instance can no longer be read.
    virtual String GetTypeCaption(bool useDisplayNames) = 0;
    virtual String GetObjectCaption() = 0;

    virtual ComPtr<IDataCacheInstance> GetInstance() = 0;
    virtual ComPtr<IORVElement> GetElement() = 0;

    // Properties with equal keys keep their order when ascending, and reverse it when descending.
    virtual void SortByValue(bool ascending) = 0;
    virtual void SortByName(bool ascending, bool useDisplayNames) = 0;
};

ComPtr<IPropertyAccessor> CreateInstancePropertyAccessor(IDataCacheInstance* instance);

/// `instance` is the element's, or null when it has none. Throws `eErrNoData` for an element without properties.
ComPtr<IPropertyAccessor> CreateElementPropertyAccessor(IORVElement* element, IDataCacheInstance* instance);
