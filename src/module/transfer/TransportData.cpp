/*
 * Makes the items that a drag or a copy consists of, and the collection that creates them by kind.
 * MakeItem is a chain: the ORV collection takes the default kind, its base takes files and query
 * conditions, and the runtime's TransportCollectionImpl gets the rest. An item is filled first,
 * through AddFile or SetConditions, and writes its content into a data object when Render is
 * called.
 */
#include "module/transfer/TransportData.h"

#include "base/com/GlobalData.h"
#include "module/environment/Runtime.h"
#include "module/transfer/ClipboardFormats.h"
#include "module/transfer/IDataObjectImpl.h"

#include <runtime/TransportDataImpl.h>

#include <shlobj.h>

namespace hv::transportData
{
namespace
{

// The runtime's kinds and those of the automation enumeration are compared as plain numbers, so
// the two must agree.
static_assert(eDefault == kDefaultDataType && eText == kTextDataType);

// Lays out a DROPFILES block: the header, each path with its terminating null, then one more null
// that ends the list. With the paths C:\a and C:\b that is 20 bytes of header, twice 5 characters
// of 2 bytes and 2 bytes for the end, 42 in all.
std::vector<std::byte> MakeFileList(std::span<const String> paths)
{
    std::vector<std::byte> block;
    const auto append = [&](auto values) { std::ranges::copy(std::as_bytes(values), std::back_inserter(block)); };

    // pFiles is the offset from the start of the block to the first path, which follows the header
    // directly. fWide says that the paths are UTF-16.
    const DROPFILES header{.pFiles = sizeof(DROPFILES), .fWide = TRUE};
    append(std::span(&header, 1));
    for (const String& path : paths)
        append(std::span(path.c_str(), path.length() + 1));
    append(std::span(L"", 1));
    return block;
}

class CTransportFileFormatCore final : public CTransportDataCore<ITransportFileFormatImpl, eTransportDataFile>
{
public:
    using CTransportDataCore::CTransportDataCore;

    HRESULT Render(IDataObject* dataObject) noexcept override
    {
        if (!dataObject)
            return E_POINTER;
        // S_FALSE is a success code: an item without files adds nothing and is no error.
        if (m_paths.empty())
            return S_FALSE;
        // Only the exact name "File" gives the system's own drop format, which other programs
        // understand.
        const CLIPFORMAT format = GetName() == L"File" ? CF_HDROP : GetFormat();
        // Building the block allocates memory and may throw, so it happens inside the guard.
        return GuardHResult([&] { return SetGlobalData(*dataObject, format, MakeFileList(m_paths), GHND); });
    }

    void AddFile(const String& path) override { m_paths.push_back(path); }

private:
    std::vector<String> m_paths;
};

class CTransportQueryConditionsCore final : public CTransportDataCore<ITransportQueryConditionsImpl, eQueryConditions>
{
public:
    // The format name is fixed here, which is why put_FormatIdentifier refuses any other.
    CTransportQueryConditionsCore() : CTransportDataCore(GetQueryConditionsFormatName()) {}

    HRESULT Render(IDataObject* dataObject) noexcept override
    {
        return WriteConditionsToDataObject(m_conditions.get(), dataObject);
    }

    HRESULT put_FormatIdentifier(const String&) noexcept override { return E_FAIL; }
    ComPtr<orv::IQueryConditionList> GetConditions() const noexcept override { return m_conditions; }
    void SetConditions(orv::IQueryConditionList* conditions) noexcept override { m_conditions = conditions; }

private:
    // Null until SetConditions is called, and Render passes it on even then.
    ComPtr<orv::IQueryConditionList> m_conditions;
};

class CTransportDataCollCore : public TransportCollectionImpl
{
protected:
    ComPtr<ITransportDataImpl> MakeItem(long type, const String& identifier) override
    {
        if (type == eTransportDataFile)
            return MakeObject<CTransportFileFormatCore>(identifier);
        // The identifier is not used, since this kind has a fixed name.
        if (type == eQueryConditions)
            return MakeObject<CTransportQueryConditionsCore>();
        return TransportCollectionImpl::MakeItem(type, identifier);
    }

    ComPtr<IDataObject> MakeDataObject() final { return CreateDataObject(); }
};

class CTransportDataCollCoreORV final : public CTransportDataCollCore
{
    ComPtr<ITransportDataImpl> MakeItem(long type, const String& identifier) override
    {
        if (type == eDefault)
            return MakeObject<CTransportDefaultFormatCore>(orv::CreateInstList());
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

void AddConditionsItem(ITransportDataCollImpl& collection, hv::orv::IQueryConditionList* conditions)
{
    using hv::transportData::ITransportQueryConditionsImpl;
    // The downcast relies on MakeItem answering eQueryConditions with a
    // CTransportQueryConditionsCore, so the collection has to be one that does, as that of
    // CreateTransportDataCollCoreORV.
    static_cast<ITransportQueryConditionsImpl&>(*collection.Add(eQueryConditions, {})).SetConditions(conditions);
}
