#include <winkit/IconFile.h>

#include "base/ScopeExit.h"

#include <shellapi.h>

namespace
{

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
    if (!data || size == 0)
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
