/*
 * Builds on the shared named collection, adding what is special to properties: how one is added,
 * how an item is wrapped and which rows scripts can call.
 */
#pragma once

#include "automation/CollectionInt.h"

#include <porvctl.h>
#include <runtime/Properties.h>

/// The automation object of an element's properties.
class CPropertiesInt final
    : public tNamedCollectionInt<IProperties, hv::orv::easyImpl::IPropertyCollectionImpl, IProperty>
{
public:
    using tNamedCollectionInt::tNamedCollectionInt;

    HRESULT STDMETHODCALLTYPE Add(BSTR name, VARIANT value, IProperty** property) noexcept override;

    // Public, since tIteratorInt calls WrapItem on the collection that it keeps.
    ComPtr<IProperty> WrapItem(ItemImpl* item) override;
    const DispatchTable& GetDispatchTable() const override;
};
