/*
 * Declares the COM object through which a host writes nodes and query conditions to data objects,
 * tests which formats they hold, and reads them back. It has no fields, so a call depends only on
 * its arguments and none has to precede another. A host can test for a format first, or read at
 * once and handle the exception.
 */
#pragma once

#include "base/com/RefCounted.h"
#include "base/hv/orv/Api.h"

namespace hv::orv
{

/// The object behind `porvCreateDragDrop`.
class CDragDrop final : public ComObject<IDragDrop>
{
public:
    IDataObject* STDMETHODCALLTYPE GetDataObject(IUnknown* node, IDataObject* dataObject) override;
    IRuntimeContainer* STDMETHODCALLTYPE CreateContainer(IDataObject* dataObject, IUnknown* environment) override;
    String STDMETHODCALLTYPE GetPersistentKey(IDataObject* dataObject) override;
    bool STDMETHODCALLTYPE ContainsORVFormat(IDataObject* dataObject) override;
    IRuntimeContainer* STDMETHODCALLTYPE CreateContainerFromKeyList(IDataObject* dataObject) override;
    bool STDMETHODCALLTYPE ContainsKeyListFormat(IDataObject* dataObject) override;
    // A null `dataObject` asks for a new one; null `conditions` are an error.
    IDataObject* STDMETHODCALLTYPE PutQueryConditions(IQueryConditionList* conditions,
                                                      IDataObject* dataObject) override;
    IQueryConditionList* STDMETHODCALLTYPE GetQueryConditions(IDataObject* dataObject) override;
    bool STDMETHODCALLTYPE ContainsQueryConditions(IDataObject* dataObject) override;
};

} // namespace hv::orv
