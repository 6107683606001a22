#pragma once

#include "automation/InstPropNames.h"
#include "base/com/RefCounted.h"

#include <runtime/Properties.h>

/// The attributes of one or more instances as read-only properties, numbered through the entries in their order. It
/// owns its entries, since a script may keep it longer than the element that it came from.
class CPropertyCollectionImpl : public RefCounted<hv::orv::easyImpl::IPropertyCollectionImpl>
{
public:
    explicit CPropertyCollectionImpl(std::vector<CInstPropNames> entries) noexcept;

    HRESULT Item(const long& index, ItemType** item) noexcept override;
    /// What stands before the name's last dot is a path of relations from the instance.
    HRESULT Item(const String& name, ItemType** item) noexcept override;
    HRESULT Count(long* count) noexcept override;
    HRESULT Exists(const String& name, long* exists) noexcept override;
    HRESULT GetIterator(hv::orv::com::tIIteratorImpl<ItemType>** iterator) noexcept override;

    HRESULT Remove(const long&) noexcept override { return E_NOTIMPL; }
    HRESULT Remove(const String&) noexcept override { return E_NOTIMPL; }
    HRESULT RemoveAll() override { return E_NOTIMPL; }
    HRESULT Swap(const long&, const long&) noexcept override { return E_NOTIMPL; }
    HRESULT Add(const String&, const VARIANT&, ItemType**) noexcept override { return E_NOTIMPL; }

protected:
    virtual ComPtr<ItemType> MakeProperty(IDataCacheInstance& instance, ComPtr<IValueAccess> values, const String& name,
                                          hv::orv::DataType type);

private:
    HRESULT CreateProperty(IDataCacheInstance& instance, const String& name, ItemType** item) noexcept;

    std::vector<CInstPropNames> m_entries;
};

/// The same, with the names to show in the module's language.
class CGUIPropCollImpl final : public CPropertyCollectionImpl
{
public:
    using CPropertyCollectionImpl::CPropertyCollectionImpl;

private:
    ComPtr<ItemType> MakeProperty(IDataCacheInstance& instance, ComPtr<IValueAccess> values, const String& name,
                                  hv::orv::DataType type) override;
};
