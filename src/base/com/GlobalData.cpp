#include "base/com/GlobalData.h"

#include "base/UniqueHandle.h"

#include <algorithm>
#include <cstring>

FORMATETC GlobalFormatEtc(CLIPFORMAT format) noexcept
{
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

HRESULT SetGlobalData(IDataObject& dataObject, CLIPFORMAT format, std::span<const std::byte> bytes, UINT flags) noexcept
{
    if (format == 0)
        return DV_E_CLIPFORMAT;
    UniqueGlobal block(GlobalAlloc(flags, bytes.size()));
    if (!block)
        return E_OUTOFMEMORY;
    std::ranges::copy(bytes, LockedGlobal(block.get()).bytes().begin());

    FORMATETC descriptor = GlobalFormatEtc(format);
    STGMEDIUM medium{TYMED_HGLOBAL};
    medium.hGlobal = block.get();
    const HRESULT result = dataObject.SetData(&descriptor, &medium, TRUE);
    if (SUCCEEDED(result))
        std::ignore = block.detach();
    return result;
}

HRESULT SetGlobalText(IDataObject& dataObject, CLIPFORMAT format, const String& text, UINT flags) noexcept
{
    return SetGlobalData(dataObject, format, std::as_bytes(std::span(text.c_str(), text.length() + 1)), flags);
}

HRESULT GetGlobalData(IDataObject& dataObject, CLIPFORMAT format, std::vector<std::byte>& bytes)
{
    FORMATETC descriptor = GlobalFormatEtc(format);
    StgMedium medium;
    const HRESULT result = dataObject.GetData(&descriptor, medium.put());
    if (FAILED(result))
        return result;
    if (medium.tymed != TYMED_HGLOBAL)
        return DV_E_TYMED;

    const LockedGlobal block(medium.hGlobal);
    bytes.assign(block.bytes().begin(), block.bytes().end());
    return S_OK;
}

String TextOfBytes(std::span<const std::byte> bytes)
{
    String text;
    for (; bytes.size() >= sizeof(wchar_t); bytes = bytes.subspan(sizeof(wchar_t)))
    {
        wchar_t unit;
        std::memcpy(&unit, bytes.data(), sizeof unit);
        if (unit == L'\0')
            break;
        text += unit;
    }
    return text;
}
