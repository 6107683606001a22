#pragma once

#include "base/com/GlobalData.h"
#include "module/transfer/IDataObjectImpl.h"

#include <string>

/// The block that a data object holds for a format, one character a byte; empty when it has none.
inline std::string BlockOf(IDataObject& dataObject, UINT format)
{
    std::vector<std::byte> bytes;
    std::ignore = GetGlobalData(dataObject, static_cast<CLIPFORMAT>(format), bytes);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The bytes of a UTF-16 text, without a terminator of its own.
inline std::string BytesOf(std::wstring_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

/// A data object as another program might make it.
inline ComPtr<IDataObject> DataObjectWith(const wchar_t* formatName, const std::string& block)
{
    const auto dataObject = CreateDataObject();
    const auto format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(formatName));
    std::ignore = SetGlobalData(*dataObject, format, std::as_bytes(std::span(block)), GMEM_FIXED);
    return dataObject;
}

class RefusingDataObject final : public COleDataSource
{
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) noexcept override { return E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) noexcept override { return E_ACCESSDENIED; }
};
