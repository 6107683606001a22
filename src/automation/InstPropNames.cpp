#include "automation/InstPropNames.h"

#include "automation/Conversion.h"
#include "base/hv/orv/Exception.h"

#include <runtime/Store.h>

namespace
{

bool IsListed(IRuntimeEntity& entity, const String& name)
{
    try
    {
        const auto attribute = entity.FindAttribute(name);
        return attribute && IsShownDataType(attribute->GetDataType()) && attribute->IsListed();
    }
    catch (const hv::orv::Exception&)
    {
        return false;
    }
}

} // namespace

CInstPropNames::CInstPropNames(ComPtr<IDataCacheInstance> instance) : m_instance(std::move(instance))
{
    try
    {
        CollectNames();
    }
    catch (const hv::orv::Exception&)
    {
        // The names gathered so far stay.
    }
}

void CInstPropNames::CollectNames()
{
    const auto entity = m_instance->GetStore()->GetModel()->GetEntity(m_instance.get());
    for (const String& name : entity->GetAttributeNames())
    {
        if (IsListed(*entity, name))
            m_names.push_back(name);
    }
    for (const String& name : m_instance->GetOwnAttributeNames())
    {
        if (!name.view().starts_with(L"__"))
            m_names.push_back(name);
    }
}
