#include "module/transfer/TransportDataCore.h"

#include "base/com/GlobalData.h"
#include "module/environment/Runtime.h"
#include "module/transfer/ClipboardFormats.h"

#include <runtime/Configuration.h>

#include <shlobj.h>

namespace hv::transportData
{
namespace
{

std::vector<std::byte> MakeFileList(std::span<const String> paths)
{
    std::vector<std::byte> block;
    const auto append = [&](auto values) { std::ranges::copy(std::as_bytes(values), std::back_inserter(block)); };

    const DROPFILES header{.pFiles = sizeof(DROPFILES), .fWide = TRUE};
    append(std::span(&header, 1));
    for (const String& path : paths)
        append(std::span(path.c_str(), path.length() + 1));
    append(std::span(L"", 1));
    return block;
}

} // namespace

HRESULT ItemName::Rename(const String& name)
{
    if (name == m_name)
        return S_OK;
    if (m_siblings && m_siblings->Contains(name))
        return E_INVALIDARG;
    m_name = m_siblings ? m_siblings->Rename(m_name, name) : name;
    return S_OK;
}

CLIPFORMAT ItemName::GetFormat(const wchar_t* standardName, CLIPFORMAT standardFormat) const noexcept
{
    return m_name == standardName ? standardFormat : static_cast<CLIPFORMAT>(RegisterClipboardFormatW(m_name.c_str()));
}

HRESULT CTransportTextFormatCore::Render(IDataObject* dataObject) noexcept
{
    return dataObject ? SetGlobalText(*dataObject, GetFormat(L"Text", CF_UNICODETEXT), m_text, GMEM_FIXED) : E_POINTER;
}

HRESULT CTransportFileFormatCore::Render(IDataObject* dataObject) noexcept
{
    if (!dataObject)
        return E_POINTER;
    if (m_paths.empty())
        return S_FALSE;
    return GuardHResult(
        [&] { return SetGlobalData(*dataObject, GetFormat(L"File", CF_HDROP), MakeFileList(m_paths), GHND); });
}

CTransportQueryConditionsCore::CTransportQueryConditionsCore() : CTransportDataCore(GetQueryConditionsFormatName()) {}

HRESULT CTransportQueryConditionsCore::Render(IDataObject* dataObject) noexcept
{
    return WriteConditionsToDataObject(m_conditions.get(), dataObject);
}

} // namespace hv::transportData

CTransportDefaultFormatCore::CTransportDefaultFormatCore()
    : CTransportDataCore(GetAddressBeamStreamFormatName()), m_instances(hv::orv::CreateInstList())
{
}

HRESULT CTransportDefaultFormatCore::Render(IDataObject* dataObject) noexcept
{
    if (!dataObject)
        return E_POINTER;
    return GuardHResult([&] { WriteNodeToDataObject(Query<IConfigurationNode>(m_instances).get(), dataObject); });
}
