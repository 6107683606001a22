#include "base/hv/qar/StringBase.h"

#include "base/hv/qar/Exception.h"

#include <cstdarg>
#include <cstdio>

namespace hv::qar
{

String FormatString(const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = _vscwprintf(format, arguments);
    va_end(arguments);
    if (length < 0)
        Throw(exception::InvalidArgument());

    String text(static_cast<String::size_type>(length), L'\0');
    va_start(arguments, format);
    _vsnwprintf(text.begin(), text.length(), format, arguments);
    va_end(arguments);
    return text;
}

} // namespace hv::qar
