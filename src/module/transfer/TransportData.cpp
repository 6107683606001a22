#include "module/transfer/TransportData.h"

#include "base/hv/orv/ErrorCode.h"
#include "module/transfer/IDataObjectImpl.h"
#include "module/transfer/TransportDataCore.h"

#include <runtime/CollectionImpl.h>

namespace hv::transportData
{
namespace
{

ItemName& NameOf(const ComPtr<ITransportDataImpl>& item)
{
    return dynamic_cast<ItemName&>(*item);
}

class CTransportDataCollCore : public orv::com::tNamedCollectionImpl<ITransportDataCollImpl>
{
public:
    ~CTransportDataCollCore() override
    {
        for (const auto& entry : Items())
            NameOf(entry.value).SetSiblings(nullptr);
    }

    ComPtr<ITransportDataImpl> Add(long type, const String& identifier) final
    {
        const ComPtr<ITransportDataImpl> item = MakeItem(type, identifier);
        if (!item)
            return nullptr;
        if (!Items().Append(NameOf(item).GetName(), item))
            throw orv::com::eErrAccessDenied;
        NameOf(item).SetSiblings(&Items());
        return item;
    }

    bool IsEmpty() noexcept final { return Items().Count() == 0; }

    HRESULT DataObject(IDataObject** dataObject) noexcept final
    {
        return ReturnObject(dataObject, [&] { return RenderAll(); });
    }

protected:
    virtual ComPtr<ITransportDataImpl> MakeItem(long type, const String& identifier)
    {
        switch (type)
        {
        case eText:
            return MakeObject<CTransportTextFormatCore>(identifier);
        case eTransportDataFile:
            return MakeObject<CTransportFileFormatCore>(identifier);
        case eQueryConditions:
            return MakeObject<CTransportQueryConditionsCore>();
        default:
            return nullptr;
        }
    }

private:
    void OnRemove(const ComPtr<ITransportDataImpl>& item) final { NameOf(item).SetSiblings(nullptr); }

    /// An item that fails is merely missing, unless no other could be rendered.
    ComPtr<IDataObject> RenderAll()
    {
        const ComPtr<IDataObject> dataObject = CreateDataObject();
        bool anyRendered = false;
        HRESULT failure = S_OK;
        for (const auto& entry : Items())
        {
            const HRESULT result = entry.value->Render(dataObject.get());
            anyRendered |= result == S_OK;
            if (FAILED(result))
                failure = result;
        }
        if (anyRendered)
            return dataObject;
        ThrowIfFailed(failure);
        return nullptr;
    }
};

class CTransportDataCollCoreORV final : public CTransportDataCollCore
{
    ComPtr<ITransportDataImpl> MakeItem(long type, const String& identifier) override
    {
        if (type == eDefault)
            return MakeObject<CTransportDefaultFormatCore>();
        return CTransportDataCollCore::MakeItem(type, identifier);
    }
};

} // namespace
} // namespace hv::transportData

using hv::transportData::ITransportDataCollImpl;

ComPtr<ITransportDataCollImpl> CreateTransportDataCollCoreORV()
{
    return MakeObject<hv::transportData::CTransportDataCollCoreORV>();
}

ComPtr<IInstanceList> AddDefaultItem(ITransportDataCollImpl& collection)
{
    return static_cast<ITransportDataDefaultImpl&>(*collection.Add(eDefault, {})).InstList();
}

void AddConditionsItem(ITransportDataCollImpl& collection, hv::orv::IQueryConditionList* conditions)
{
    using hv::transportData::ITransportQueryConditionsImpl;
    static_cast<ITransportQueryConditionsImpl&>(*collection.Add(eQueryConditions, {})).SetConditions(conditions);
}
