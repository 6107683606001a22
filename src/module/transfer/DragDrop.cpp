/*
 * Offers the clipboard-format functions through a COM interface whose methods return plain values
 * and raw pointers. Each method runs its work inside `GuardThrow`, so failures leave as
 * exceptions, and HRESULTs from the condition functions are first turned into exceptions here.
 * Smart pointers hold intermediate objects, so a throw on the way releases them; `detach` hands a
 * result over only at the very end.
 */
#include "module/transfer/DragDrop.h"

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "module/transfer/ClipboardFormats.h"
#include "module/transfer/IDataObjectImpl.h"
#include "module/transfer/QueryConditionsXml.h"

#include <runtime/Configuration.h>
#include <runtime/Container.h>
#include <runtime/Environment.h>

#include <new>

namespace hv::orv
{

IDataObject* CDragDrop::GetDataObject(IUnknown* node, IDataObject* dataObject)
{
    return GuardThrow([&] {
        ComPtr<IDataObject> written = WriteNodeToDataObject(Query<IConfigurationNode>(node).get(), dataObject);
        // A new data object carries a reference that the caller must release. The caller's own
        // object comes back as the same pointer, with no reference added.
        return dataObject ? dataObject : written.detach();
    });
}

IRuntimeContainer* CDragDrop::CreateContainer(IDataObject* dataObject, IUnknown* environment)
{
    return GuardThrow([&] {
        // The queried environment is a temporary that lives to the end of this statement, so it
        // stays valid throughout the call.
        return CreateContainerFromDataObject(dataObject, Query<IRuntimeEnvironment>(environment).get()).detach();
    });
}

String CDragDrop::GetPersistentKey(IDataObject* dataObject)
{
    return GuardThrow([&] { return ReadKeyFromDataObject(dataObject); });
}

bool CDragDrop::ContainsORVFormat(IDataObject* dataObject)
{
    return GuardThrow([&] { return DataObjectHasKey(dataObject); });
}

IRuntimeContainer* CDragDrop::CreateContainerFromKeyList(IDataObject* dataObject)
{
    return GuardThrow([&] { return ReadKeyListFromDataObject(dataObject).detach(); });
}

bool CDragDrop::ContainsKeyListFormat(IDataObject* dataObject)
{
    return GuardThrow([&] { return DataObjectHasKeyList(dataObject); });
}

IDataObject* CDragDrop::PutQueryConditions(IQueryConditionList* conditions, IDataObject* dataObject)
{
    return GuardThrow([&] {
        // The host's list may hold what the XML would change or lose; success must mean that it all arrives.
        const ComPtr<IQueryConditionList> portable = conditions ? PortableQueryConditions(*conditions) : nullptr;
        // Catches a null argument as well as a null result of the conversion. Both are refused
        // before a data object is created or the caller's is changed.
        if (!portable)
            ThrowException(L"Invalid Conditions argument", eStatusTransferFailed);

        ComPtr<IDataObject> target = dataObject ? dataObject : CreateDataObject();
        const HRESULT written = WriteConditionsToDataObject(portable.get(), target.get());
        // The HRESULT is turned back into `bad_alloc`, so lack of memory is not reported as a
        // failed transfer.
        if (written == E_OUTOFMEMORY)
            throw std::bad_alloc();
        if (FAILED(written))
            ThrowException(L"For unknown reasons IDataObject::SetData did not succeed.", eStatusTransferFailed);
        return target.detach();
    });
}

IQueryConditionList* CDragDrop::GetQueryConditions(IDataObject* dataObject)
{
    return GuardThrow([&] {
        ComPtr<IQueryConditionList> conditions;
        const HRESULT result = ReadConditionsFromDataObject(dataObject, conditions.put());
        if (SUCCEEDED(result))
            return conditions.detach();

        // Every case leaves by throwing, so none needs a `break` and the lambda needs no return
        // after the switch.
        switch (result)
        {
        // This can only stem from a null `dataObject`, since the address of `conditions` is never
        // null.
        case E_POINTER:
            ThrowException(L"Invalid argument", eStatusTransferFailed);
        case E_OUTOFMEMORY:
            ThrowException(L"out of memory", eStatusOutOfMemory);
        case E_INVALIDARG:
            ThrowException(L"fromDataObject does not contain Conditions", eStatusFormatMissing);
        default:
            ThrowException(L"For unknown reasons GetOutOfDataObject did not succeed.", eStatusTransferFailed);
        }
    });
}

bool CDragDrop::ContainsQueryConditions(IDataObject* dataObject)
{
    return GuardThrow([&] { return DataObjectHasConditions(dataObject); });
}

} // namespace hv::orv
