#include "base/hv/util/conv/FormatNumber.h"

#include "base/Win32.h"
#include "base/hv/util/conv/DigitPicture.h"
#include "base/hv/util/conv/RadixPicture.h"
#include "base/hv/util/conv/TimePicture.h"

#include <iterator>

namespace hv::util::conv
{
namespace
{

wchar_t UserDecimalSeparator() noexcept
{
    wchar_t separator[8];
    const int size = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::ssize(separator));
    return size > 1 ? separator[0] : L'.';
}

std::optional<std::wstring> WritePicture(double value, std::wstring_view format)
{
    if (const auto picture = DigitPicture::Read(format))
        return picture->Write(value, UserDecimalSeparator());
    return IsTimePicture(format) ? WriteTimePicture(value, format) : WriteRadixPicture(value, format);
}

std::wstring Asterisks(std::wstring_view format)
{
    const wchar_t separator = UserDecimalSeparator();
    std::wstring text;
    for (const wchar_t character : format)
        text += character == L'.' ? separator : L'*';
    return text;
}

} // namespace

String FormatNumber(double value, std::wstring_view format)
{
    const auto text = WritePicture(value, format);
    return String(text ? *text : Asterisks(format));
}

} // namespace hv::util::conv
