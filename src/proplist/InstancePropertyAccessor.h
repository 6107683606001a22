#pragma once

#include "base/com/RefCounted.h"
#include "proplist/PropertyAccessor.h"

#include <runtime/Instance.h>
#include <runtime/Properties.h>

#include <optional>
#include <vector>

/// The attributes of a data-cache instance as rows. It also keeps the order of the rows for derived accessors, which
/// supply their properties by index, that is in the order of their own collection.
class XInstancePropertyAccessor : public RefCounted<IPropertyAccessor>
{
public:
    /// `instance` may be null.
    explicit XInstancePropertyAccessor(IDataCacheInstance* instance);

    String GetName(int row, bool useDisplayNames) final;
    String GetValueText(int row) final;
    HRESULT GetValue(VARIANT* value, int row) final;
    int GetCount() override;
    String GetTypeCaption(bool useDisplayNames) override;
    String GetObjectCaption() override;
    ComPtr<IDataCacheInstance> GetInstance() final { return m_instance; }
    ComPtr<IORVElement> GetElement() override;
    void SortByValue(bool ascending) final;
    void SortByName(bool ascending, bool useDisplayNames) final;

protected:
    virtual String GetNameAt(int index, bool useDisplayNames);
    virtual HRESULT GetValueAt(VARIANT* value, int index);

    /// Empty without an instance.
    String GetEntityName(bool translated) const;

private:
    void SyncOrder();
    /// -1, which no collection has, for a row that does not exist.
    int IndexOfRow(int row);
    HRESULT GetProperty(int index, ComPtr<hv::orv::easyImpl::IPropertyImpl>& property) const;
    /// The digits of a 64-bit integer attribute of the instance of that property's name, or nothing; nothing also when
    /// the double of its value is not the one shown.
    std::optional<String> GetInt64Digits(int index, double shown);

    ComPtr<IDataCacheInstance> m_instance;
    ComPtr<hv::orv::easyImpl::IPropertyCollectionImpl> m_properties;
    /// The index of each row's property.
    std::vector<int> m_order;
};
