/*
 * Moves keys, key lists and query conditions in and out of data objects as blocks of global
 * memory, each under its own registered format. Key writers and readers turn a failed HRESULT into
 * an exception, while the two functions for conditions return an HRESULT. The readers fetch the
 * whole block first and only then interpret it, so the data object is no longer needed while text
 * is parsed or a container is filled.
 */
#include "module/transfer/ClipboardFormats.h"

#include "base/Guard.h"
#include "base/com/GlobalData.h"
#include "base/hv/orv/Exception.h"
#include "module/environment/Runtime.h"
#include "module/transfer/IDataObjectImpl.h"
#include "module/transfer/QueryConditionsXml.h"

#include <runtime/Configuration.h>
#include <runtime/Container.h>
#include <runtime/Environment.h>
#include <runtime/TransportData.h>

#include <cstring>
#include <new>

using hv::orv::eStatusTransferFailed;
using hv::orv::ThrowException;
using hv::transportData::kAddressBeamStreamFormat;

namespace
{

constexpr wchar_t kNonAbsFormat[] = L"HV ORV non-ABS";
constexpr wchar_t kQueryConditionsFormat[] = L"HV ORV Query Conditions";

template <const wchar_t* name>
CLIPFORMAT Registered() noexcept
{
    // Each name instantiates its own static, so a format is registered on first use and its number
    // is kept. The system gives the same number to every program that registers the same name,
    // which is how the formats are shared.
    static const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(name));
    return format;
}

bool IsFormatMissing(HRESULT result) noexcept
{
    // Data objects differ in how they refuse a format, so both codes are taken to mean that it is
    // not there.
    return result == DV_E_FORMATETC || result == E_INVALIDARG;
}

IDataObject& Required(IDataObject* dataObject)
{
    if (!dataObject)
        ThrowException(L"Invalid DataObject argument", eStatusTransferFailed);
    return *dataObject;
}

bool HasFormat(IDataObject* dataObject, FORMATETC format)
{
    // `QueryGetData` can answer `S_FALSE`, which is a success code but not a yes; hence the
    // comparison with `S_OK`. The format is passed by value because the call wants a pointer to a
    // modifiable one.
    return Required(dataObject).QueryGetData(&format) == S_OK;
}

/// A data object that runs out of memory says nothing of its data, and the caller is told so, as of any other lack.
void ThrowIfOutOfMemory(HRESULT result)
{
    if (result == E_OUTOFMEMORY)
        throw std::bad_alloc();
}

std::vector<std::byte> ReadKeyBlock(IDataObject* dataObject, CLIPFORMAT format)
{
    std::vector<std::byte> block;
    const HRESULT result = GetGlobalData(Required(dataObject), format, block);
    // The order of the checks decides what the caller learns: first lack of memory, then a missing
    // format with its own status, then any other failure.
    ThrowIfOutOfMemory(result);
    if (IsFormatMissing(result))
        ThrowException(L"fromDataObject does not contain an InstList", hv::orv::eStatusFormatMissing);
    if (FAILED(result))
        ThrowException(L"For unknown reasons IDataObject::GetData did not succeed.", eStatusTransferFailed);
    return block;
}

// Walks the keys from the offset to the first empty one. With offset 4 and the keys AB and C, AB
// starts at 4 and takes (2 + 1) * 2 = 6 bytes, C starts at 10 and takes 4, and the empty key at 14
// ends the list.
std::vector<String> SplitKeyList(std::span<const std::byte> block)
{
    std::uint32_t offset = 0;
    // A block too short to hold the offset counts as an empty list, not as an error.
    if (block.size() < sizeof offset)
        return {};
    // Copied because the block is an array of bytes, which must not be read through a pointer to
    // an integer.
    std::memcpy(&offset, block.data(), sizeof offset);

    std::vector<String> keys;
    // The offset comes from outside. One at or past the end of the block skips the loop, so
    // `subspan` is never asked for a start beyond the end.
    for (std::size_t position = offset; position < block.size();)
    {
        const String key = TextOfBytes(block.subspan(position));
        // Stopping here also guarantees progress: every key that is kept moves the position by at
        // least 4 bytes.
        if (key.empty())
            break;
        keys.push_back(key);
        // If the last key lacks its terminator, this steps just past the end of the block and the
        // loop condition stops the walk.
        position += (key.length() + 1) * sizeof(wchar_t);
    }
    return keys;
}

} // namespace

String GetAddressBeamStreamFormatName()
{
    return kAddressBeamStreamFormat;
}

FORMATETC GetAddressBeamStreamFormatEtc() noexcept
{
    return GlobalFormatEtc(Registered<kAddressBeamStreamFormat>());
}

FORMATETC GetNonAbsFormatEtc() noexcept
{
    return GlobalFormatEtc(Registered<kNonAbsFormat>());
}

String GetQueryConditionsFormatName()
{
    return kQueryConditionsFormat;
}

FORMATETC GetQueryConditionsFormatEtc() noexcept
{
    return GlobalFormatEtc(Registered<kQueryConditionsFormat>());
}

ComPtr<IDataObject> WriteKeyToDataObject(const String& key, IDataObject* dataObject)
{
    // From here on, a new data object and the caller's own are treated alike, and the caller gets
    // back whichever was written.
    const ComPtr<IDataObject> target = dataObject ? dataObject : CreateDataObject();
    const HRESULT result = SetGlobalText(*target, Registered<kAddressBeamStreamFormat>(), key, GMEM_MOVEABLE);
    ThrowIfOutOfMemory(result);
    if (FAILED(result))
        ThrowException(L"For unknown reasons IDataObject::SetData did not succeed.", eStatusTransferFailed);
    return target;
}

ComPtr<IDataObject> WriteNodeToDataObject(IConfigurationNode* node, IDataObject* dataObject)
{
    if (!node)
        ThrowException(L"Invalid fromNode argument", eStatusTransferFailed);
    return WriteKeyToDataObject(node->GetPersistentKey(), dataObject);
}

bool DataObjectHasKey(IDataObject* dataObject)
{
    return HasFormat(dataObject, GetAddressBeamStreamFormatEtc());
}

bool DataObjectHasKeyList(IDataObject* dataObject)
{
    return HasFormat(dataObject, GetNonAbsFormatEtc());
}

bool DataObjectHasConditions(IDataObject* dataObject)
{
    return HasFormat(dataObject, GetQueryConditionsFormatEtc());
}

String ReadKeyFromDataObject(IDataObject* dataObject)
{
    // Every key names at least one instance. Taken as it is, an empty one would be a container of nothing.
    String key = TextOfBytes(ReadKeyBlock(dataObject, Registered<kAddressBeamStreamFormat>()));
    if (key.empty())
        ThrowException(L"malformed persistent key", hv::orv::eStatusInvalidArgument);
    return key;
}

ComPtr<IRuntimeContainer> ReadKeyListFromDataObject(IDataObject* dataObject)
{
    // A list without keys is accepted here, unlike an empty single key in `ReadKeyFromDataObject`;
    // the container is then given an empty list.
    const std::vector<String> keys = SplitKeyList(ReadKeyBlock(dataObject, Registered<kNonAbsFormat>()));
    const ComPtr<IRuntimeContainer> container = hv::orv::CreateContainer();
    container->AddKeys(keys);
    return container;
}

ComPtr<IRuntimeContainer> CreateContainerFromDataObject(IDataObject* dataObject, IRuntimeEnvironment* environment)
{
    // Checked before the environment, so that when both arguments are null the data object is the
    // one reported.
    Required(dataObject);
    if (!environment)
        ThrowException(L"Invalid Environment argument", eStatusTransferFailed);
    return environment->CreateContainer(ReadKeyFromDataObject(dataObject));
}

HRESULT WriteConditionsToDataObject(hv::orv::IQueryConditionList* conditions, IDataObject* dataObject) noexcept
{
    if (!conditions || !dataObject)
        return E_POINTER;
    return GuardHResult([&] {
        const String text = WriteQueryConditionsXml(*conditions);
        const HRESULT result = SetGlobalText(*dataObject, Registered<kQueryConditionsFormat>(), text, GMEM_FIXED);
        if (SUCCEEDED(result))
            return S_OK;
        // Lack of memory keeps its code, because `CDragDrop::PutQueryConditions` tells it apart;
        // other failures are merged into `E_FAIL`.
        return result == E_OUTOFMEMORY ? result : E_FAIL;
    });
}

HRESULT ReadConditionsFromDataObject(IDataObject* dataObject, hv::orv::IQueryConditionList** conditions) noexcept
{
    if (!dataObject || !conditions)
        return E_POINTER;
    return GuardHResult([&] {
        std::vector<std::byte> block;
        const HRESULT result = GetGlobalData(*dataObject, Registered<kQueryConditionsFormat>(), block);
        // `E_INVALIDARG` is reserved here for a missing format, which
        // `CDragDrop::GetQueryConditions` reports with a status of its own.
        if (FAILED(result))
            return IsFormatMissing(result) ? E_INVALIDARG : E_UNEXPECTED;
        return ReadQueryConditionsXml(TextOfBytes(block), conditions);
    });
}
