#include "browser/model/TNBConfig.h"

#include "browser/model/ConfigValues.h"
#include "browser/model/DataBaseIF.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

using namespace browseconfig;

std::unique_ptr<ITNBConfig> CreateTNBConfig()
{
    return std::make_unique<CTNBConfig>();
}

bool CTNBConfig::IsSourceBrowsable() const
{
    return m_dataBase && m_dataBase->GetDataCache();
}

void CTNBConfig::SetMaxData(int maxData)
{
    if (maxData > 0)
        m_paging.maxData = maxData;
}

String CTNBConfig::GetRootName()
{
    String& name = m_loaded.rootName;
    if (name.empty() && m_dataBase)
        name = m_dataBase->GetDataStoreName();
    if (name.empty())
        name = LoadText(IDS_BROWSER_DATA_STORE);
    return name;
}

String CTNBConfig::GetSearchListTitle() const
{
    return m_searchListTitle.empty() ? LoadText(IDS_BROWSER_SEARCH_RESULTS) : m_searchListTitle;
}

bool CTNBConfig::IsOneTree() const
{
    return HasKeyword(m_loaded.treeConfig, kTreeOptions, L"ONE_TREE");
}

bool CTNBConfig::IsResultShowName() const
{
    return HasKeyword(m_loaded.resultConfig, kResultOptions, L"RESULT_SHOW_NAME");
}

bool CTNBConfig::IsResultShowType() const
{
    return HasKeyword(m_loaded.resultConfig, kResultOptions, L"RESULT_SHOW_TYPE");
}

std::vector<String> CTNBConfig::GetListOfAttributes() const
{
    return ReadStringValues(m_loaded.resultConfig, kListOfAttributes).value_or(std::vector<String>());
}
