/*
 * Turns a browse node into the store's object for its instance, and on request that object into a
 * property collection.
 */
#include "browser/control/ElementTNBInt.h"

#include "automation/PropertyCollectionImpl.h"
#include "browser/view/ViewConnect.h"

CElementTNBInt::CElementTNBInt(const CBrowseNode* node, const CViewConnect& view)
    : m_instance(node ? view.GetDataBase()->QueryStoreObject(node->GetInstance()) : nullptr)
{
}

ComPtr<hv::orv::easyImpl::IPropertyCollectionImpl> CElementTNBInt::MakeProperties() const
{
    std::vector<CInstPropNames> entries;
    // When the query yields nothing, the collection is still made, without entries.
    if (const auto instance = Query<IDataCacheInstance>(m_instance))
        entries.emplace_back(instance);
    return MakeObject<CGUIPropCollImpl>(std::move(entries));
}
