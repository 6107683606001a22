/*
 * Registers the creatable data model class and turns a runtime store into an object that scripts
 * can use.
 */
#include "automation/model/DataModelInt.h"

#include "automation/model/ORVSimplifiedStoreInt.h"
#include "resources/automation/Ids.h"

// Ties the class identifier to its ProgID, its description in the resources and the function that
// creates an instance.
const ComClass CDataModelInt::kClass = {__uuidof(DataModel), L"PORV.DataModel.1", IDS_DATA_MODEL_CLASS,
                                        &CreateInstance<CDataModelInt>};

HRESULT CDataModelInt::OpenSimplifiedStore(IUnknown* store, IORVSimplifiedStore** simplified) noexcept
{
    return ReturnObject(simplified, [&] {
        const auto impl = Query<ISimplifiedStoreImpl>(store);
        // The query comes back empty for a null store as well as for a foreign object, so the
        // pointer itself decides between E_POINTER and a type mismatch, which have separate
        // messages in the table.
        if (!impl)
            ThrowHResult(store ? DISP_E_TYPEMISMATCH : E_POINTER);
        return MakeObject<CORVSimplifiedStoreInt>(impl.get());
    });
}

const DispatchTable& CDataModelInt::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(1, L"OpenSimplifiedStore", &IORVDataModel::OpenSimplifiedStore)
            .Raises(E_POINTER, IDS_BAD_ARGUMENT_VALUE, L"NULL", L"Store", L"OpenSimplifiedStore")
            .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_ARGUMENT_TYPE, L"Store", L"OpenSimplifiedStore", L"store")
            .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
    };
    return table;
}
