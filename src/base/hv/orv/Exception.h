#pragma once

#include "base/hv/orv/Status.h"
#include "base/hv/qar/StringBase.h"

#include <source_location>

namespace hv::orv
{

/// The module's exception: a `Status` (or a runtime code, unchanged) and a text that is only
/// for diagnostics.
class Exception
{
public:
    Exception(const String& message, int code) : m_code(code), m_message(message) {}
    Exception(const Exception&) = default;
    virtual ~Exception() = default;

    int GetCode() const noexcept { return m_code; }
    const String& GetText() const noexcept { return m_message; }

private:
    int m_code;
    String m_message;
};

/// Throws an `Exception` whose message is "file(line): text".
[[noreturn]] inline void ThrowException(const String& text, int code, const String& file = {},
                                        unsigned line = std::source_location::current().line())
{
    throw Exception(file + FormatString(L"(%u): ", line) + text, code);
}

} // namespace hv::orv
