#include "framework/gui/DisplayText.h"

#include "base/com/Variant.h"
#include "base/hv/util/conv/TimeFormat.h"
#include "framework/gui/UiLanguage.h"
#include "resources/framework/Ids.h"

#include <porvctl.h>
#include <winkit/Resources.h>

#include <cmath>
#include <ctime>
#include <optional>

namespace
{

constexpr wchar_t kNoValue[] = L"NOVALUE";

std::optional<SYSTEMTIME> SplitDate(DATE date) noexcept
{
    SYSTEMTIME fields{};
    return std::isfinite(date) && VariantTimeToSystemTime(date, &fields) ? std::optional(fields) : std::nullopt;
}

String DateText(DATE date, bool withTime)
{
    const auto fields = SplitDate(date);
    if (!fields)
        return LoadText(IDS_INVALID_DATE);

    constexpr int kFirstYearOfTm = 1900;
    const std::tm time{.tm_sec = fields->wSecond,
                       .tm_min = fields->wMinute,
                       .tm_hour = fields->wHour,
                       .tm_mday = fields->wDay,
                       .tm_mon = fields->wMonth - 1,
                       .tm_year = fields->wYear - kFirstYearOfTm};
    wchar_t text[64];
    return String(text, std::wcsftime(text, std::size(text), DateFormatText(withTime).c_str(), &time));
}

/// Nothing for an object that is no time.
std::optional<String> TimeObjectText(IDispatch* object, bool withTime)
{
    const auto time = Query<IOrvTimeDisp>(object);
    DATE date = 0;
    if (!time || FAILED(time->get_VariantDate(&date)))
        return std::nullopt;

    const auto read = [&](auto getter) {
        short field = 0;
        (time.get()->*getter)(&field);
        return field;
    };
    const hv::util::conv::TimeComponents fields{read(&IOrvTimeDisp::get_Year),   read(&IOrvTimeDisp::get_Month),
                                                read(&IOrvTimeDisp::get_Day),    read(&IOrvTimeDisp::get_Hour),
                                                read(&IOrvTimeDisp::get_Minute), read(&IOrvTimeDisp::get_Second)};
    String text;
    return hv::util::conv::CreateTimeFormat(TimeFormatText(withTime))->Format(fields, text);
}

std::optional<String> ConvertedText(Variant& value)
{
    const bool isReal = value.vt == VT_R4 || value.vt == VT_R8;
    if (FAILED(VariantChangeTypeEx(&value, &value, LOCALE_USER_DEFAULT, 0, VT_BSTR)))
        return std::nullopt;

    String text(value.bstrVal, SysStringLen(value.bstrVal));
    if (const auto comma = text.find(L','); isReal && comma != String::npos)
        text[comma] = L'.';
    return text;
}

std::optional<String> TextOf(const VARIANT& given, bool withTime)
{
    Variant value;
    if (FAILED(VariantCopyInd(&value, const_cast<VARIANT*>(&given))) || value.vt == VT_EMPTY || value.vt == VT_NULL)
        return std::nullopt;
    if (value.vt == VT_DATE)
        return DateText(value.date, withTime);
    if (auto time = value.vt == VT_DISPATCH ? TimeObjectText(value.pdispVal, withTime) : std::nullopt)
        return time;
    return ConvertedText(value);
}

} // namespace

HRESULT VariantToDisplayText(String& text, const VARIANT& value, bool withTime)
{
    const auto shown = TextOf(value, withTime);
    text = shown.value_or(kNoValue);
    return shown ? S_OK : E_FAIL;
}
