#include "proplist/InstancePropertyAccessor.h"

#include "automation/PropertyCollectionImpl.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/SortKey.h"
#include "framework/gui/DisplayText.h"
#include "proplist/ValueSortKey.h"
#include "resources/framework/Ids.h"

#include <porvctl.h>
#include <runtime/Configuration.h>
#include <runtime/Store.h>
#include <winkit/Resources.h>

#include <algorithm>

using hv::orv::easyImpl::IPropertyImpl;

namespace
{

/// Reads each key once.
template <class KeyOf>
void SortIndexes(std::vector<int>& order, bool ascending, KeyOf keyOf)
{
    using Keyed = std::pair<decltype(keyOf(0)), int>;
    std::vector<Keyed> keyed;
    keyed.reserve(order.size());
    for (const int index : order)
        keyed.emplace_back(keyOf(index), index);

    std::ranges::stable_sort(keyed, std::less<>(), &Keyed::first);
    std::ranges::transform(keyed, order.begin(), &Keyed::second);
    if (!ascending)
        std::ranges::reverse(order);
}

} // namespace

ComPtr<IPropertyAccessor> CreateInstancePropertyAccessor(IDataCacheInstance* instance)
{
    return MakeObject<XInstancePropertyAccessor>(instance);
}

XInstancePropertyAccessor::XInstancePropertyAccessor(IDataCacheInstance* instance) : m_instance(instance)
{
    if (instance)
        m_properties = MakeObject<CGUIPropCollImpl>(std::vector{CInstPropNames(instance)});
}

void XInstancePropertyAccessor::SyncOrder()
{
    // New properties go to the end; once one has gone, the indexes no longer mean what they did.
    const int count = GetCount();
    if (std::ssize(m_order) > count)
        m_order.clear();
    for (int index = static_cast<int>(m_order.size()); index < count; ++index)
        m_order.push_back(index);
}

int XInstancePropertyAccessor::IndexOfRow(int row)
{
    SyncOrder();
    return row >= 0 && row < std::ssize(m_order) ? m_order[row] : -1;
}

String XInstancePropertyAccessor::GetName(int row, bool useDisplayNames)
{
    return GetNameAt(IndexOfRow(row), useDisplayNames);
}

String XInstancePropertyAccessor::GetValueText(int row)
{
    Variant value;
    if (FAILED(GetValue(value.put(), row)))
        value = Variant();
    if (value.vt == VT_R8)
    {
        if (std::optional<String> digits = GetInt64Digits(IndexOfRow(row), value.dblVal))
            return *std::move(digits);
    }
    String text;
    VariantToDisplayText(text, value, true);
    return text;
}

std::optional<String> XInstancePropertyAccessor::GetInt64Digits(int index, double shown)
{
    // Scripts and copies get a 64-bit integer as a double; the grid shows it as the tree does, in all its digits. An
    // element's property of the same name may hold a value of its own, which is shown as it is.
    if (!m_instance)
        return std::nullopt;
    try
    {
        const ComPtr<IRuntimeAttribute> attribute = m_instance->FindAttribute(GetNameAt(index, false));
        const ComPtr<IValueAccess> values =
            attribute && attribute->GetDataType() == hv::orv::eI64 ? Query<IValueAccess>(attribute) : nullptr;
        if (!values || (values->GetFlags(0) & kValuePresent) != kValuePresent || values->GetDouble(0) != shown)
            return std::nullopt;
        return values->GetDigits(0);
    }
    catch (const hv::orv::Exception&)
    {
        return std::nullopt;
    }
}

HRESULT XInstancePropertyAccessor::GetValue(VARIANT* value, int row)
{
    return GetValueAt(value, IndexOfRow(row));
}

int XInstancePropertyAccessor::GetCount()
{
    long count = 0;
    return m_properties && SUCCEEDED(m_properties->Count(&count)) ? count : 0;
}

String XInstancePropertyAccessor::GetTypeCaption(bool)
{
    return GetEntityName(false);
}

String XInstancePropertyAccessor::GetEntityName(bool translated) const
{
    if (!m_instance)
        return {};
    const ComPtr<IObjectModel> model = m_instance->GetStore()->GetModel();
    const ComPtr<IRuntimeEntity> entity = model->GetEntity(m_instance.get());
    return translated ? model->GetTranslator(LoadText(IDS_LANGUAGE))->GetEntityName(entity.get()) : entity->GetName();
}

String XInstancePropertyAccessor::GetObjectCaption()
{
    const ComPtr<IConfigurationNode> node = Query<IConfigurationNode>(m_instance);
    return node ? node->GetText(L"name") : String();
}

ComPtr<IORVElement> XInstancePropertyAccessor::GetElement()
{
    return nullptr;
}

void XInstancePropertyAccessor::SortByValue(bool ascending)
{
    SortIndexes(m_order, ascending, [&](int index) {
        Variant value;
        return ValueSortKey(SUCCEEDED(GetValueAt(value.put(), index)) ? std::move(value) : Variant());
    });
}

void XInstancePropertyAccessor::SortByName(bool ascending, bool useDisplayNames)
{
    SortIndexes(m_order, ascending,
                [&](int index) { return hv::qar::NoCaseSortKey(GetNameAt(index, useDisplayNames)); });
}

HRESULT XInstancePropertyAccessor::GetProperty(int index, ComPtr<IPropertyImpl>& property) const
{
    return m_properties ? m_properties->Item(static_cast<long>(index), property.put()) : E_NOTIMPL;
}

String XInstancePropertyAccessor::GetNameAt(int index, bool)
{
    ComPtr<IPropertyImpl> property;
    String name;
    return SUCCEEDED(GetProperty(index, property)) && SUCCEEDED(property->GetName(name)) ? name : String();
}

HRESULT XInstancePropertyAccessor::GetValueAt(VARIANT* value, int index)
{
    ComPtr<IPropertyImpl> property;
    const HRESULT found = GetProperty(index, property);
    return FAILED(found) ? found : property->GetValue(value);
}
