#include "browser/model/TNBConfig.h"
#include "browser/model/ConfigValues.h"
#include "browser/model/DataBaseIF.h"
#include "resources/browser/Images.h"

#include <algorithm>

using namespace browseconfig;

namespace
{

constexpr int kNoIcon = -1;
constexpr std::int32_t kDefaultOverlay = 2;

struct DefaultIcon
{
    int code;
    NodeImage image;
};

constexpr DefaultIcon kDefaultIcons[] = {
    {eTypeByte, eImageByte},     {eTypeInt16, eImageInt16},    {eTypeInt32, eImageInt32},
    {eTypeInt64, eImageInt64},   {eTypeReal32, eImageReal32},  {eTypeReal64, eImageReal64},
    {eTypeTime, eImageTime},     {eTypeString, eImageString},  {eTypeReference, eImageReference},
    {eTypeBlob, eImageBlob},     {eKindEntity, eImageEntity},  {eKindInstance, eImageInstance},
    {eKindMore, eImageContinue}, {eKindRoot, eImageDataStore},
};

int ReadIcon(const ToInstDa* element, const wchar_t* attribute, int iconWithoutElement)
{
    return element ? ReadInteger(element, attribute).value_or(kNoIcon) : iconWithoutElement;
}

bool AddDefaultRoot(ToEntityDa& roots, const String& entityName)
{
    ToInstDa* root = roots.CreateInstance();
    const auto write = [&](const wchar_t* attribute, DataCache::ValuesDa values) {
        return root->SetValues(attribute, values) == DataCache::eOkDa;
    };
    return root && write(kElementOptions, std::vector<String>{kShowMetaInfo, kShowAllRecursive}) &&
           write(kName, entityName) && write(kType, CDataBaseIF::GetTypeName(eKindEntity)) &&
           write(kIcon, std::int32_t{eImageInstance}) && write(kOverlay, kDefaultOverlay) &&
           write(kMetaIcon, std::int32_t{eImageEntity});
}

} // namespace

ToEntityDa* CTNBConfig::FindConfigEntity(const wchar_t* name) const
{
    return m_loaded.structure ? m_loaded.structure->GetEntityByName(name) : nullptr;
}

String CTNBConfig::ReadStoreName(const ToInstDa* instance, const wchar_t* attribute) const
{
    return IsSourceBrowsable() ? ReadText(instance, attribute).value_or(String()) : String();
}

int CTNBConfig::CountBrowseRoots() const
{
    const ToEntityDa* roots = FindConfigEntity(kRootEntity);
    return roots ? roots->CountInstances() : 0;
}

ToInstDa* CTNBConfig::GetBrowseRoot(int index) const
{
    const ToEntityDa* roots = FindConfigEntity(kRootEntity);
    return roots ? roots->GetInstance(index) : nullptr;
}

int CTNBConfig::BuildDefinition()
{
    std::vector<EntityListEntry> entities;
    if (const int status = m_dataBase->ListEntities(entities); status != eBrowserOk)
        return status;
    ToEntityDa* roots = FindConfigEntity(kRootEntity);
    if (!roots || !FindConfigEntity(kElementEntity))
        return eBrowserBuildFailed;

    for (const EntityListEntry& entry : entities)
    {
        const bool isNew = m_loaded.defaultRoots.insert(entry.name).second;
        if (isNew && !AddDefaultRoot(*roots, entry.name))
            return eBrowserBuildFailed;
    }
    return eBrowserOk;
}

int CTNBConfig::CountChildElements(const ToInstDa* element) const
{
    return element ? element->CountValues(kChildren) : 0;
}

ToInstDa* CTNBConfig::GetChildElement(const ToInstDa* element, int index) const
{
    return element ? element->GetVal<ToInstDa*>(kChildren, index).value_or(nullptr) : nullptr;
}

bool CTNBConfig::HasChildElements(const ToInstDa* element) const
{
    return CountChildElements(element) > 0 || IsShowAllAttributesRecursive(element);
}

String CTNBConfig::GetElementName(const ToInstDa* element) const
{
    return ReadStoreName(element, kName);
}

int CTNBConfig::GetBrowseType(const ToInstDa* element) const
{
    return CDataBaseIF::GetTypeCode(ReadText(element, kType).value_or(String()));
}

String CTNBConfig::GetRepresentedBy(const ToInstDa* element) const
{
    return ReadStoreName(element, kRepresentedBy);
}

bool CTNBConfig::IsShowMetaInfo(const ToInstDa* element) const
{
    return !element || HasKeyword(element, kElementOptions, kShowMetaInfo);
}

bool CTNBConfig::IsShowAllAttributesRecursive(const ToInstDa* element) const
{
    return !element || HasKeyword(element, kElementOptions, kShowAllRecursive);
}

int CTNBConfig::GetBrowseIcon(const ToInstDa* element) const
{
    return ReadIcon(element, kIcon, eImageInstance);
}

int CTNBConfig::GetBrowseOverlay(const ToInstDa* element) const
{
    return ReadIcon(element, kOverlay, eImageInstance);
}

int CTNBConfig::GetBrowseMetaIcon(const ToInstDa* element) const
{
    return ReadIcon(element, kMetaIcon, kNoIcon);
}

int CTNBConfig::GetDefaultIcon(int code) const
{
    const DefaultIcon* found = std::ranges::find(kDefaultIcons, code, &DefaultIcon::code);
    return found != std::end(kDefaultIcons) ? found->image : eImageUnknownType;
}

int CTNBConfig::GetEntityIcon(const ToEntityDa* entity) const
{
    const ToInstDa* element = FindElementOfEntity(entity);
    return element ? GetBrowseIcon(element) : eImageEntity;
}
