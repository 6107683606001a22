#include "channels/TransportCollection.h"

#include "base/com/GlobalData.h"
#include "base/hv/orv/ErrorCode.h"
#include "store/InstanceList.h"

#include <winkit/OleDataSource.h>

using namespace hv::orv;
using namespace hv::transportData;

namespace orvcore
{

namespace
{

/// Lets whoever drags it add formats of their own.
class OpenDataSource final : public COleDataSource
{
public:
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept override
    {
        if (!format || !medium)
            return E_INVALIDARG;
        return GuardHResult([&] {
            CacheData(*format, CopyMedium(format->cfFormat, *medium));
            if (release)
                ReleaseStgMedium(medium);
        });
    }
};

class DefaultItem final : public RefCounted<ITransportDataDefaultImpl>
{
public:
    /// Its name is fixed.
    HRESULT put_FormatIdentifier(const String&) noexcept override { return S_OK; }

    HRESULT get_FormatIdentifier(String& name) noexcept override
    {
        return GuardHResult([&] { name = kAddressBeamStreamFormat; });
    }

    HRESULT Render(IDataObject* dataObject) noexcept override
    {
        if (!dataObject)
            return E_POINTER;
        const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(kAddressBeamStreamFormat));
        return GuardHResult(
            [&] { return SetGlobalText(*dataObject, format, m_list->GetPersistentKey(), GMEM_MOVEABLE); });
    }

    bool IsDataType(long type) noexcept override { return type == kDefaultDataType; }
    ComPtr<IInstanceList> InstList() noexcept override { return m_list; }

private:
    ComPtr<InstanceList> m_list = MakeObject<InstanceList>();
};

class TransportCollection final : public com::tNamedCollectionImpl<ITransportDataCollImpl>
{
public:
    ComPtr<DefaultItem> AddDefaultItem()
    {
        const auto item = MakeObject<DefaultItem>();
        if (!Items().Append(kAddressBeamStreamFormat, item))
            throw com::eErrAccessDenied;
        return item;
    }

    ComPtr<ITransportDataImpl> Add(long type, const String&) override
    {
        return type == kDefaultDataType ? AddDefaultItem() : nullptr;
    }

    bool IsEmpty() noexcept override { return Items().Count() == 0; }

    HRESULT DataObject(IDataObject** dataObject) noexcept override
    {
        return ReturnObject(dataObject, [&] {
            const ComPtr<IDataObject> source = IsEmpty() ? nullptr : MakeObject<OpenDataSource>();
            for (const auto& item : Items())
                ThrowIfFailed(item.value->Render(source.get()));
            return source;
        });
    }
};

} // namespace

ComPtr<ITransportDataCollImpl> CreateTransportCollection(const ElementCollection::Elements& elements)
{
    const auto collection = MakeObject<TransportCollection>();
    const ComPtr<IInstanceList> list = collection->AddDefaultItem()->InstList();
    for (const ComPtr<IORVElementImpl>& element : elements)
    {
        ComPtr<IUnknown> instance;
        ThrowIfFailed(element->GetInstance(instance.put()));
        list->Add(instance.get());
    }
    return collection;
}

} // namespace orvcore
