#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"
#include "base/hv/util/conv/Counted.h"

#include <cstddef>

namespace hv::util::conv
{

/// The first hour of the afternoon.
inline constexpr int kNoon = 12;

struct TimeComponents
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Of a second: at least 0 and below 1.
    double fraction = 0;

    bool operator==(const TimeComponents&) const = default;
};

/// Writes a point in time as text and reads it back, whatever the locale. A format is made of the field letters "Y"
/// (year), "M" (month), "D" (day), "h" (hour), "m" (minute), "s" (second), "f" (fraction), "p" or "P" (morning or
/// afternoon) and of literal text, which is only written between fields.
///
/// Reading never fails: a component that the text does not give is 0.
class ITimeFormat : public ICounted
{
public:
    virtual String& Format(const TimeComponents& time, String& text) const = 0;
    virtual TimeComponents& Parse(const String& text, TimeComponents& time) const = 0;
    /// Sets a format that is written with other field letters: `letters` lists those that stand for "YMDhmsfpP".
    virtual bool SetFormatWithLetters(const String& format, const String& letters) = 0;
    virtual bool SetFormat(const String& format) = 0;
    virtual void ParseText(TimeComponents& time, const wchar_t* text, std::size_t length) const = 0;
    virtual void ParseString(TimeComponents& time, const String& text) const = 0;
    virtual void FormatComponents(String& text, const TimeComponents& time) const = 0;

protected:
    ~ITimeFormat() = default;
};

ComPtr<ITimeFormat> CreateTimeFormat(const String& format);
ComPtr<ITimeFormat> CreateTimeFormat(const String& format, const String& letters);

// The formats of version 1.3 know neither two-digit years nor the 12-hour clock.
ComPtr<ITimeFormat> CreateTimeFormat_1_3(const String& format);
ComPtr<ITimeFormat> CreateTimeFormat_1_3(const String& format, const String& letters);

} // namespace hv::util::conv
