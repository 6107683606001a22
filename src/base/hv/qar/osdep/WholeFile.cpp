#include "base/hv/qar/osdep/WholeFile.h"

#include "base/ScopeExit.h"
#include "base/UniqueHandle.h"
#include "base/hv/qar/osdep/OSException.h"

namespace hv::qar::osdep
{

namespace
{

constexpr std::uint64_t kLargestFile = INT32_MAX;
constexpr wchar_t kByteOrderMark = 0xFEFF;

UniqueKernelHandle Open(const String& path, DWORD access, DWORD sharing, DWORD disposition)
{
    auto file = AdoptFileHandle(
        CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        Throw(WinError());
    return file;
}

void WriteAndFlush(const String& path, const void* data, DWORD size)
{
    const auto file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    DWORD written = 0;
    if (!WriteFile(file.get(), data, size, &written, nullptr) || !FlushFileBuffers(file.get()))
        Throw(WinError());
    if (written != size)
        Throw(WinError(ERROR_HANDLE_DISK_FULL));
}

/// A file cannot be replaced while a reader or a virus scanner has it open, which is seldom for long.
void RenameWhenFree(const String& source, const String& target)
{
    constexpr int kAttempts = 20;
    constexpr DWORD kPauseMilliseconds = 15;
    for (int attempt = 1;; ++attempt)
    {
        if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return;
        const DWORD error = GetLastError();
        if (attempt == kAttempts || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION))
            Throw(WinError(error));
        Sleep(kPauseMilliseconds);
    }
}

} // namespace

std::vector<std::uint8_t> ReadWholeFile(const String& path)
{
    const auto file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size))
        Throw(WinError());
    if (static_cast<std::uint64_t>(size.QuadPart) > kLargestFile)
        Throw(WinError(ERROR_FILE_TOO_LARGE));

    std::vector<std::uint8_t> bytes(size.LowPart);
    DWORD count = 0;
    if (!bytes.empty() && !ReadFile(file.get(), bytes.data(), size.LowPart, &count, nullptr))
        Throw(WinError());
    bytes.resize(count);
    return bytes;
}

void ReplaceFileContents(const String& path, const void* data, std::size_t size)
{
    if (size > kLargestFile)
        Throw(WinError(ERROR_FILE_TOO_LARGE));

    // No two running threads have the same number, so writers do not meet.
    const String draft = path + FormatString(L".%lx.tmp", GetCurrentThreadId());
    ScopeExit discard([&] { DeleteFileW(draft.c_str()); });
    WriteAndFlush(draft, data, static_cast<DWORD>(size));
    RenameWhenFree(draft, path);
    discard.Dismiss();
}

std::wstring ReadUtf8File(const String& path)
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    const auto* first = reinterpret_cast<const char*>(bytes.data());
    const int size = static_cast<int>(bytes.size());

    std::wstring text(bytes.size(), L'\0');
    text.resize(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, first, size, text.data(), size));
    if (text.empty() && !bytes.empty())
        Throw(WinError(ERROR_NO_UNICODE_TRANSLATION));
    if (text.starts_with(kByteOrderMark))
        text.erase(0, 1);
    return text;
}

void ReplaceUtf8File(const String& path, std::wstring_view text)
{
    if (text.size() > kLargestFile)
        Throw(WinError(ERROR_FILE_TOO_LARGE));

    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    if (length > 0 &&
        (size == 0 || !WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr)))
        Throw(WinError());
    ReplaceFileContents(path, bytes.data(), bytes.size());
}

} // namespace hv::qar::osdep
