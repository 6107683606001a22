#pragma once

#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <map>
#include <vector>

/// Why a file is not registered, for the user to read.
struct Refusal
{
    String message;
};

/// The contents of a registration-information file.
struct RegInfo
{
    struct File
    {
        String name;
        String text;
    };

    struct FileFilter
    {
        String extension;
        String description;
    };

    struct StoreType
    {
        String name;
        /// As the configuration has them.
        std::map<String, String> attributes;
        /// What the format has no place for. A store type that is replaced keeps its own.
        std::map<String, String> assumedAttributes;
        std::vector<std::uint8_t> icon;
        std::vector<FileFilter> filters;
        std::vector<File> files;
    };

    struct StoreDefinition
    {
        String name;
        String storeType;
        String parameter;
    };

    std::vector<StoreType> storeTypes;
    std::vector<StoreDefinition> storeDefinitions;
};

/// Throws `Refusal` unless the file is well formed, its checksums are right, and the names of its Importlets, their
/// files and their programs are plain file names.
RegInfo ReadRegInfo(const String& path);
