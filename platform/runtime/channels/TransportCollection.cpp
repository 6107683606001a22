/*
 * Builds a transport data collection whose default item carries an instance list, then fills that
 * list with the instance of each element in the order given.
 */
#include "channels/TransportCollection.h"

#include "store/InstanceList.h"

#include <runtime/TransportDataImpl.h>
#include <winkit/OleDataSource.h>

using namespace hv::transportData;

namespace orvcore
{

namespace
{

class TransportCollection final : public TransportCollectionImpl
{
    ComPtr<ITransportDataImpl> MakeItem(long type, const String& identifier) override
    {
        // Only the default type gets an item built here, around a new list; other types are left
        // to the base class.
        if (type == kDefaultDataType)
            return MakeObject<CTransportDefaultFormatCore>(MakeObject<InstanceList>());
        return TransportCollectionImpl::MakeItem(type, identifier);
    }

    ComPtr<IDataObject> MakeDataObject() override { return MakeObject<COleDataSource>(); }
};

} // namespace

ComPtr<ITransportDataCollImpl> CreateTransportCollection(const ElementCollection::Elements& elements)
{
    const auto collection = MakeObject<TransportCollection>();
    const ComPtr<IInstanceList> list = AddDefaultItem(*collection);
    for (const ComPtr<IORVElementImpl>& element : elements)
    {
        ComPtr<IUnknown> instance;
        // A throw here releases the partly filled collection, so the caller gets all the instances
        // or none.
        ThrowIfFailed(element->GetInstance(instance.put()));
        list->Add(instance.get());
    }
    return collection;
}

} // namespace orvcore
