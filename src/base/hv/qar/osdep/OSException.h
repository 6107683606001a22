#pragma once

#include "base/hv/qar/Exception.h"

namespace hv::qar::osdep
{

/// What `GetCode` answers for a failure of the system, whichever interface reported it.
enum SystemCode : std::int32_t
{
    eSystemOk = 0,
    eSystemBadArgument = 1,
    eSystemNoMemory = 2,
    eSystemEndOfFile = 4,
    eSystemNotFound = 7,
    eSystemLocked = 8,
    eSystemDiskFull = 9,
    eSystemTooManyFiles = 11,
    eSystemBadFormat = 23,
    eSystemBadUnit = 37,
    eSystemOther = 42,
    eSystemFileExists = -98,
    eSystemBadData = -508,
    eSystemAccessDenied = static_cast<std::int32_t>(0x80070005),
};

/// A failure of the operating system, with the system's own error number and message.
class OSException : public hv::qar::exception::Exception
{
public:
    OSException();
    OSException(const NarrowString& message, std::uint32_t errorNumber);

    const char* what() const noexcept override { return m_message.c_str(); }
    std::int32_t GetCode() const noexcept override { return eSystemOther; }
    virtual std::uint32_t GetErrorNumber() const noexcept { return m_errorNumber; }

private:
    NarrowString m_message;
    std::uint32_t m_errorNumber;
};

/// A Win32 error; by default the thread's last one.
class WinError : public OSException
{
public:
    WinError();
    explicit WinError(std::uint32_t errorNumber);
    WinError(const NarrowString& message, std::uint32_t errorNumber) : OSException(message, errorNumber) {}

    std::int32_t GetCode() const noexcept override;
};

/// An error of the C runtime; by default the one in `errno`.
class PosixError : public OSException
{
public:
    PosixError();
    PosixError(const NarrowString& message, std::uint32_t errorNumber) : OSException(message, errorNumber) {}

    std::int32_t GetCode() const noexcept override;

private:
    explicit PosixError(int errorNumber);
};

} // namespace hv::qar::osdep
