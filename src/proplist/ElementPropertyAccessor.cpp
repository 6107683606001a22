#include "base/hv/orv/ErrorCode.h"
#include "proplist/InstancePropertyAccessor.h"
#include "resources/proplist/Ids.h"

#include <porvctl.h>
#include <winkit/Resources.h>

namespace
{

/// The `Properties` of an automation element as rows. The element may be anyone's, so every answer is checked.
class XElementPropertyAccessor final : public XInstancePropertyAccessor
{
public:
    XElementPropertyAccessor(IORVElement* element, IDataCacheInstance* instance)
        : XInstancePropertyAccessor(instance), m_element(element)
    {
        if (FAILED(element->get_Properties(m_properties.put())) || !m_properties)
            throw hv::orv::com::eErrNoData;
    }

    int GetCount() override
    {
        long count = 0;
        return SUCCEEDED(m_properties->get_Count(&count)) ? std::max(count, 0L) : 0;
    }

    String GetTypeCaption(bool useDisplayNames) override
    {
        if (GetInstance())
            return GetEntityName(useDisplayNames);
        Bstr type;
        return SUCCEEDED(m_element->get_Type(type.put())) ? type.ToString() : String();
    }

    String GetObjectCaption() override
    {
        Bstr name;
        return SUCCEEDED(m_element->get_Name(name.put())) ? name.ToString()
                                                          : XInstancePropertyAccessor::GetObjectCaption();
    }

    ComPtr<IORVElement> GetElement() override { return m_element; }

private:
    HRESULT GetProperty(int index, ComPtr<IProperty>& property) const
    {
        const HRESULT found = m_properties->Item(Variant(index + 1), property.put());
        return SUCCEEDED(found) && !property ? E_UNEXPECTED : found;
    }

    String GetNameAt(int index, bool useDisplayNames) override
    {
        ComPtr<IProperty> property;
        if (FAILED(GetProperty(index, property)))
            return LoadText(IDS_PROPLIST_NAME_FAILED);

        Bstr name;
        if (FAILED(useDisplayNames ? property->get_DisplayName(name.put()) : property->get_Name(name.put())))
            return LoadText(useDisplayNames ? IDS_PROPLIST_DISPLAY_NAME_FAILED : IDS_PROPLIST_NAME_FAILED);
        return name.ToString();
    }

    HRESULT GetValueAt(VARIANT* value, int index) override
    {
        ComPtr<IProperty> property;
        const HRESULT found = GetProperty(index, property);
        return FAILED(found) ? found : property->get_Value(value);
    }

    ComPtr<IORVElement> m_element;
    ComPtr<IProperties> m_properties;
};

} // namespace

ComPtr<IPropertyAccessor> CreateElementPropertyAccessor(IORVElement* element, IDataCacheInstance* instance)
{
    return MakeObject<XElementPropertyAccessor>(element, instance);
}
