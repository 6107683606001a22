/*
 * Reads a store type's attributes, filters and icon from its configuration node at each call, but
 * parses the easy-plugin parameterization once, in the constructor. The required version is worked
 * out from that parsed copy, so a later change to the node does not reach it.
 */
#include "stores/export/StoreTypeReader.h"

#include "base/hv/qar/osdep/FileNameParts.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/easyplugin/ParameterizationXml.h"

#include <algorithm>
#include <cwchar>

CStoreTypeReader::CStoreTypeReader(IConfigurationNode& storeType) : m_node(storeType)
{
    // The result is ignored on purpose of the contract: settings read before a flaw are kept.
    ReadEasyPluginParameterization(GetText(L"easypluginparam"), m_parameterization);
}

String CStoreTypeReader::GetFilePart(const wchar_t* attribute) const
{
    return hv::qar::osdep::FileNameParts(GetText(attribute)).GetFile();
}

std::vector<CStoreTypeReader::FileFilter> CStoreTypeReader::GetFileFilters() const
{
    std::vector<FileFilter> filters;
    for (const ComPtr<IConfigurationNode>& filter : ListNodes(m_node, L"filefilters"))
        filters.push_back({filter->GetText(L"extension"), filter->GetText(L"description")});
    return filters;
}

// Copies the bytes, so the result does not depend on the node; a store type without an icon gives
// an empty vector.
std::vector<std::uint8_t> CStoreTypeReader::GetIconBytes() const
{
    const ComPtr<IConfigurationBytes> icon = m_node.GetBytes(L"icon");
    return icon ? std::vector(icon->GetData(), icon->GetData() + icon->GetSize()) : std::vector<std::uint8_t>();
}

std::uint32_t CStoreTypeReader::GetRequiredVersion() const
{
    constexpr std::int64_t kMinorsAndRevisions = 16;
    constexpr std::int64_t kBuilds = 16384;

    // The revision may be left out. A text without a minor number says nothing, so only this runtime will do.
    const String text = m_parameterization.GetVersion() + L".0";
    const auto minorDot = text.find(L'.');
    const auto revisionDot = text.find(L'.', minorDot + 1);
    if (revisionDot == String::npos)
        return hv::orv::kRuntimeVersion;

    // "5.1" becomes "5.1.0" and packs to ((5 * 16 + 1) * 16 + 0) * 16384 = 0x1440000 before the
    // clamp. `wcstol` stops at the next dot, so a fourth number is ignored.
    std::int64_t version = 0;
    for (const auto start : {0u, minorDot + 1, revisionDot + 1})
        version = version * kMinorsAndRevisions + std::wcstol(text.c_str() + start, nullptr, 10);
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(version * kBuilds, kFirstRuntimeVersion, hv::orv::kRuntimeVersion));
}
