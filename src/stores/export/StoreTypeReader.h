#pragma once

#include "stores/easyplugin/ILMParamSettingsClient.h"

#include <runtime/Configuration.h>

/// What an export takes from a store type. An attribute that is not set reads as empty or false.
class CStoreTypeReader
{
public:
    struct FileFilter
    {
        String extension;
        String description;
    };

    /// `storeType` outlives the reader.
    explicit CStoreTypeReader(IConfigurationNode& storeType);

    String GetText(const wchar_t* attribute) const { return m_node.GetText(attribute); }
    bool GetFlag(const wchar_t* attribute) const { return m_node.GetBool(attribute); }
    /// Of an attribute that holds a path: what follows its folder.
    String GetFilePart(const wchar_t* attribute) const;
    std::vector<FileFilter> GetFileFilters() const;
    std::vector<std::uint8_t> GetIconBytes() const;

    bool IsEasy() const { return !GetText(L"easypluginparam").empty(); }
    /// As much of it as can be read.
    const CILMParamSettingsClient& GetParameterization() const noexcept { return m_parameterization; }
    /// The packed version of the earliest runtime that can use the store type.
    std::uint32_t GetRequiredVersion() const;

private:
    IConfigurationNode& m_node;
    CILMParamSettingsClient m_parameterization;
};

/// 1.0.0, the first runtime that took registration-information files.
inline constexpr std::uint32_t kFirstRuntimeVersion = 0x400000;
