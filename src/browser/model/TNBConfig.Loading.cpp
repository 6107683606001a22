#include "browser/model/TNBConfig.h"
#include "browser/model/ConfigValues.h"
#include "browser/model/DataBaseIF.h"

using namespace browseconfig;

namespace
{

int LoadAgainstModel(ComPtr<ToStructureDa>& structure, const String& path, const String& modelPath)
{
    if (const int status = ToSourceDataCache::CheckSchema(path); status != eBrowserOk)
        return status;
    structure = MakeObject<ToStructureDa>();
    if (const int status = structure->LoadMetaData(modelPath); status != DataCache::eOkDa)
        return status;
    return structure->LoadData(path);
}

} // namespace

int CTNBConfig::Load(const String& path, bool deleteAfterUse)
{
    // The configuration file was named for this call, so it must outlast the reset.
    ConfigFile configFile = std::move(m_loaded.configFile);
    Reset();

    ConfigFile file(path, deleteAfterUse);
    ComPtr<ToStructureDa> structure;
    const int status = configFile.GetPath().empty() ? m_dataBase->LoadConfiguration(structure, path)
                                                    : LoadAgainstModel(structure, path, configFile.GetPath());
    if (status != eBrowserOk)
        return status;

    m_loaded.structure = structure;
    m_loaded.file = std::move(file);
    m_loaded.configFile = std::move(configFile);
    return eBrowserOk;
}

void CTNBConfig::SetStructure(ToStructureDa* structure, bool notOwned)
{
    const ComPtr<ToStructureDa> held = notOwned ? ComPtr<ToStructureDa>(structure) : Adopt(structure);
    Reset();
    m_loaded.structure = held;
}

void CTNBConfig::Reset()
{
    m_loaded = Loaded();
}

String CTNBConfig::SetConfigFileName(const String& path, bool deleteOnRelease)
{
    ConfigFile previous = std::exchange(m_loaded.configFile, ConfigFile(path, deleteOnRelease));
    if (previous.GetPath() == path)
        previous.SetTemporary(false);
    return previous.IsTemporary() ? String() : previous.GetPath();
}

int CTNBConfig::ReadGlobalConfiguration()
{
    struct Part
    {
        const wchar_t* reference;
        int (CTNBConfig::*read)(const ToInstDa&);
    };
    static constexpr Part kParts[] = {
        {L"globalresultconfig", &CTNBConfig::ReadResultConfiguration},
        {L"globaltreeconfig", &CTNBConfig::ReadTreeConfiguration},
        {L"globalattiblistconfig", &CTNBConfig::ReadListConfiguration},
    };

    if (!m_loaded.structure)
        return eBrowserNoStructure;
    m_loaded.caseSensitive = m_dataBase->IsCaseSensitive();

    const ToEntityDa* entity = FindConfigEntity(L"globalconfiguration");
    const ToInstDa* global = entity ? entity->GetInstance(1) : nullptr;
    if (!global)
        return eBrowserNoGlobalConfiguration;
    if (const int status = ReadGlobalOptions(*global); status != eBrowserOk)
        return status;

    for (const Part& part : kParts)
    {
        if (global->CountValues(part.reference) == 0)
            return eBrowserNoGlobalConfiguration;
        const ToInstDa* config = global->GetVal<ToInstDa*>(part.reference).value_or(nullptr);
        if (const int status = config ? (this->*part.read)(*config) : eBrowserUnreadable; status != eBrowserOk)
            return status;
    }
    return eBrowserOk;
}

int CTNBConfig::ReadGlobalOptions(const ToInstDa& global)
{
    const auto options = ReadStringValues(&global, L"globaloptions");
    if (!options)
        return eBrowserUnreadable;

    m_loaded.showAllRecursive = Contains(*options, kShowAllRecursive);
    const bool hasNameMap = m_dataBase->GetEntityByName(L"name_map") && m_dataBase->GetEntityByName(L"attribute_map");
    m_dataBase->SetNameConversion(hasNameMap && Contains(*options, L"ASAM_NAME_MAPPING"));
    return eBrowserOk;
}

int CTNBConfig::ReadResultConfiguration(const ToInstDa& config)
{
    constexpr wchar_t kResultType[] = L"resulttype";
    if (config.CountValues(kResultType) > 0)
    {
        const std::optional<String> resultType = ReadText(&config, kResultType);
        SetResultType(resultType && IsSourceBrowsable() ? *resultType : String(kNoResultType));
    }
    m_loaded.resultConfig = &config;
    return eBrowserOk;
}

int CTNBConfig::ReadTreeConfiguration(const ToInstDa& config)
{
    constexpr wchar_t kMaxData[] = L"maxdata";
    constexpr wchar_t kRootName[] = L"rootname";

    const auto options = ReadStringValues(&config, kTreeOptions);
    if (!options)
        return eBrowserUnreadable;
    m_showMetaMenu = Contains(*options, L"SHOW_META_MENU");
    SetShowTypeMenu(Contains(*options, L"SHOW_TYPE_MENU"));
    SetShowValueMenu(Contains(*options, L"SHOW_VALUE_MENU"));

    if (config.CountValues(kMaxData) > 0)
        SetMaxData(ReadInteger(&config, kMaxData).value_or(Paging().maxData));
    if (config.CountValues(kRootName) > 0)
        SetRootName(ReadText(&config, kRootName).value_or(String()));
    m_loaded.treeConfig = &config;
    return eBrowserOk;
}

int CTNBConfig::ReadListConfiguration(const ToInstDa& config)
{
    constexpr wchar_t kTitle[] = L"attribentityname";

    if (const String listType = ReadStoreName(&config, L"listtype"); !listType.empty())
        SetListType(listType);
    else
        m_loaded.listType.erase();

    if (config.CountValues(kTitle) > 0)
        SetAttributeListTitle(ReadText(&config, kTitle).value_or(String()));
    m_loaded.listConfig = &config;
    return eBrowserOk;
}
