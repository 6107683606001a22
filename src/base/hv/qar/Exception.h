#pragma once

#include "base/hv/qar/StringBase.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <source_location>

namespace hv::qar::exception
{

enum Code : std::uint32_t
{
    eCodeUnspecified = 0xFFFFFFFF,
    eCodeOutOfBounds = 0x8ABC7007,
    eCodeObjectAlreadyExists = 0x8ABC7009,
    eCodeInvalidOperation = 0x8ABC700E,
    eCodeInvalidArgument = 0x8ABC700F,
    eCodeFileWriteFailed = 0x8ABC7011,
    eCodeFileReadFailed = 0x8ABC7012,
    eCodeDeserialization = 0x8ABC7014,
    eCodeBufferOverflow = 0x8ABC7017,
    eCodeAccessDenied = 0x8ABC7019,
    eCodeFileAlreadyExists = 0x8ABC701B,
    eCodeInvalidLocale = 0x8ABC7024,
    eCodeInvalidSequence = 0x8ABC7030,
};

/// The root of everything that the base library throws: a text, a code, and the place of the throw (see `Throw`).
class Exception : public std::exception
{
public:
    Exception() noexcept : Exception("unspecified exception", eCodeUnspecified) {}

    const char* what() const noexcept override { return m_text; }
    virtual std::int32_t GetCode() const noexcept { return static_cast<std::int32_t>(m_code); }

    std::int32_t GetLine() const noexcept { return m_line; }
    const char* GetFile() const noexcept { return m_file; }
    void SetLine(std::int32_t line) noexcept { m_line = line; }
    void SetFile(const char* file) noexcept { m_file = file; }

protected:
    /// `text` is a literal.
    Exception(const char* text, Code code) noexcept : m_text(text), m_code(code) {}

private:
    std::int32_t m_line = 0;
    const char* m_file = nullptr;
    const char* m_text;
    Code m_code;
};

/// Throws `error`, marked with the caller's file and line.
template <std::derived_from<Exception> Error>
[[noreturn]] void Throw(Error error, std::source_location site = std::source_location::current())
{
    error.SetLine(static_cast<std::int32_t>(site.line()));
    error.SetFile(site.file_name());
    throw error;
}

class BoundExceeded : public Exception
{
public:
    BoundExceeded() noexcept : Exception("A request was made that would exceed the bounds", eCodeOutOfBounds) {}
};

class BoundExceeded2 : public BoundExceeded
{
public:
    explicit BoundExceeded2(const NarrowString& detail) : m_text(BoundExceeded::what() + (": " + detail)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    NarrowString m_text;
};

class OutOfRange : public Exception
{
public:
    OutOfRange() noexcept : Exception("Out of range", eCodeOutOfBounds) {}
};

class OutOfRange2 : public OutOfRange
{
public:
    explicit OutOfRange2(const NarrowString& detail) : m_text(OutOfRange::what() + (": " + detail)) {}
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    NarrowString m_text;
};

class AccessDenied : public Exception
{
public:
    explicit AccessDenied(const String& path)
        : Exception("Access denied: ", eCodeAccessDenied), m_text(Exception::what() + NarrowString(path))
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    NarrowString m_text;
};

class BufferOverflow : public Exception
{
public:
    BufferOverflow() noexcept : Exception("Buffer overflowed", eCodeBufferOverflow) {}
};

class DeserializationError : public Exception
{
public:
    DeserializationError() noexcept : Exception("Failed to deserialize", eCodeDeserialization) {}
};

class InvalidSequence : public Exception
{
public:
    InvalidSequence() noexcept : Exception("Invalid UTF8 encoding sequence", eCodeInvalidSequence) {}
};

class InvalidArgument : public Exception
{
public:
    InvalidArgument() noexcept : Exception("Invalid argument(s)", eCodeInvalidArgument) {}
};

class FileAlreadyExists : public Exception
{
public:
    FileAlreadyExists() noexcept : Exception("File already exists", eCodeFileAlreadyExists) {}
};

class FileWriteFailed : public Exception
{
public:
    FileWriteFailed() noexcept : Exception("Write file operation failed", eCodeFileWriteFailed) {}
};

class FileReadFailed : public Exception
{
public:
    FileReadFailed() noexcept : Exception("Read file operation failed", eCodeFileReadFailed) {}
};

class ObjectAlreadyExists : public Exception
{
public:
    ObjectAlreadyExists() noexcept : Exception("Object already exists", eCodeObjectAlreadyExists) {}
};

class InvalidLocale : public Exception
{
public:
    InvalidLocale() noexcept : Exception("Invalid locale", eCodeInvalidLocale) {}
};

class InvalidOperation : public Exception
{
public:
    InvalidOperation() noexcept : Exception("Invalid operation", eCodeInvalidOperation) {}
};

} // namespace hv::qar::exception
