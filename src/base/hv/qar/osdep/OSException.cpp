/*
 * Turns error numbers of Win32 and of the C runtime into exceptions that carry a message and a
 * code common to both. The number is captured first and the message built from it in the
 * constructor, while GetCode translates the number only when asked.
 */
#include "base/hv/qar/osdep/OSException.h"

#include "base/UniqueHandle.h"

#include <cerrno>
#include <cstring>

namespace hv::qar::osdep
{

namespace
{

constexpr char kUnknownError[] = "Unknown error";

/// The first line of the system's text, without the full stop that closes it.
NarrowString SystemMessage(DWORD errorNumber)
{
    // Inserts are ignored because no arguments are passed for placeholders such as %1 in the
    // system's texts.
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
    UniqueHandle<char*, &LocalFree> buffer;
    // With the allocating flag the function stores a pointer to its own buffer through this
    // argument, hence the cast; LocalFree releases it.
    if (!FormatMessageA(kFlags, nullptr, errorNumber, 0, reinterpret_cast<char*>(buffer.put()), 0, nullptr))
        return kUnknownError;

    NarrowString message(buffer.get());
    const auto lineEnd = message.find('\r');
    // Cuts from the character before the line end, which is taken to be the full stop: "Access is
    // denied." has its carriage return at index 17, so the text is erased from index 16.
    if (lineEnd != NarrowString::npos)
        message.erase(lineEnd == 0 ? 0 : lineEnd - 1);
    return message;
}

} // namespace

OSException::OSException() : OSException(kUnknownError, 0) {}

OSException::OSException(const NarrowString& message, std::uint32_t errorNumber)
    : m_message(message), m_errorNumber(errorNumber)
{
}

// The last error is read before the message is looked up, since that look-up can change it.
WinError::WinError() : WinError(GetLastError()) {}

WinError::WinError(std::uint32_t errorNumber) : OSException(SystemMessage(errorNumber), errorNumber) {}

std::int32_t WinError::GetCode() const noexcept
{
    switch (GetErrorNumber())
    {
    case ERROR_SUCCESS:
        return eSystemOk;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return eSystemNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
        return eSystemTooManyFiles;
    case ERROR_ACCESS_DENIED:
        return eSystemAccessDenied;
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_PARAMETER:
        return eSystemBadArgument;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return eSystemNoMemory;
    case ERROR_BAD_FORMAT:
        return eSystemBadFormat;
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return eSystemLocked;
    case ERROR_BAD_UNIT:
        return eSystemBadUnit;
    case ERROR_CRC:
        return eSystemBadData;
    case ERROR_HANDLE_EOF:
        return eSystemEndOfFile;
    case ERROR_HANDLE_DISK_FULL:
        return eSystemDiskFull;
    case ERROR_FILE_EXISTS:
        return eSystemFileExists;
    // Numbers without a case of their own share one code; GetErrorNumber still tells them apart.
    default:
        return eSystemOther;
    }
}

PosixError::PosixError() : PosixError(errno) {}

PosixError::PosixError(int errorNumber)
    : OSException(std::strerror(errorNumber), static_cast<std::uint32_t>(errorNumber))
{
}

// Coarser than the Win32 mapping: EACCES, for example, ends up as eSystemOther.
std::int32_t PosixError::GetCode() const noexcept
{
    switch (GetErrorNumber())
    {
    case 0:
        return eSystemOk;
    case ENOENT:
        return eSystemNotFound;
    default:
        return eSystemOther;
    }
}

} // namespace hv::qar::osdep
