#include <winkit/IconFile.h>

#include "base/ScopeExit.h"

#include <shellapi.h>

#include <cstring>

namespace
{

struct IconDirectory
{
    static constexpr WORD kIconType = 1;

    WORD reserved;
    WORD type;
    WORD count;
};

struct IconEntry
{
    BYTE description[8];
    DWORD size;
    DWORD offset;
};

/// The system follows the directory without looking where the file ends, and would also take a program for an icon.
bool IsWholeIconFile(const BYTE* bytes, std::size_t size) noexcept
{
    IconDirectory directory;
    if (size < sizeof directory)
        return false;
    std::memcpy(&directory, bytes, sizeof directory);
    if (directory.reserved != 0 || directory.type != IconDirectory::kIconType || directory.count == 0 ||
        size < sizeof directory + directory.count * sizeof(IconEntry))
        return false;

    for (WORD index = 0; index < directory.count; ++index)
    {
        IconEntry entry;
        std::memcpy(&entry, bytes + sizeof directory + index * sizeof entry, sizeof entry);
        if (entry.size < sizeof(BITMAPINFOHEADER) || entry.offset > size || entry.size > size - entry.offset)
            return false;
    }
    return true;
}

bool WriteTemporaryFile(const wchar_t* path, const void* data, std::size_t size) noexcept
{
    const UniqueKernelHandle file =
        AdoptFileHandle(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

} // namespace

UniqueIcon IconFromBytes(const void* data, std::size_t size) noexcept
{
    // The system reads the format of icon files only from a file.
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    if (!data || !IsWholeIconFile(static_cast<const BYTE*>(data), size))
        return {};
    const DWORD folderLength = GetTempPathW(MAX_PATH, folder);
    if (folderLength == 0 || folderLength >= MAX_PATH || !GetTempFileNameW(folder, L"QUO", 0, path))
        return {};
    const ScopeExit removeFile([&] { DeleteFileW(path); });

    UniqueIcon icon;
    if (WriteTemporaryFile(path, data, size))
        ExtractIconExW(path, 0, nullptr, icon.put(), 1);
    return icon;
}
