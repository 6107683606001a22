/*
 * Creates the formatters for the current and the 1.3 format language, which run the same code with
 * different dialects.
 */
#include "base/hv/util/conv/TimeFormat.h"

#include "base/hv/util/conv/TimeFormatImp.h"

namespace hv::util::conv
{

ComPtr<ITimeFormat> CreateTimeFormat(const String& format)
{
    // Without letters to translate, the format reaches `SetFormat` as it is.
    return CreateTimeFormat(format, {});
}

ComPtr<ITimeFormat> CreateTimeFormat(const String& format, const String& letters)
{
    auto formatter = MakeObject<TimeFormatImp>();
    // The result carries no news, because `SetFormat` accepts every format.
    formatter->SetFormatWithLetters(format, letters);
    return formatter;
}

ComPtr<ITimeFormat> CreateTimeFormat_1_3(const String& format)
{
    return CreateTimeFormat_1_3(format, {});
}

ComPtr<ITimeFormat> CreateTimeFormat_1_3(const String& format, const String& letters)
{
    auto formatter = MakeObject<compatibility::TimeFormatImp_1_3>();
    formatter->SetFormatWithLetters(format, letters);
    return formatter;
}

} // namespace hv::util::conv
