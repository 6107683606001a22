#pragma once

#include "base/Win32.h"
#include "base/datacache/Fixed128.h"

#include <cstdint>
#include <ctime>

/// The time value of the data cache: whole seconds since 1904-01-01 00:00:00 and a binary fraction of a second. Its 16
/// bytes are stored in files as they are. No operation fails; input that is out of range is absorbed.
class TimeStamp
{
public:
    struct Components
    {
        short year = 0;
        short month = 0;
        short day = 0;
        short hour = 0;
        short minute = 0;
        short second = 0;
        short millisecond = 0;
        short microsecond = 0;
        short nanosecond = 0;

        bool operator==(const Components&) const = default;
    };

    /// The seconds from 0000-01-01 to 1904-01-01.
    static constexpr std::int64_t kEpochSinceYear0 = 60'084'288'000;
    /// The text form is the nine components run together: "YYYYMMDDhhmmss" and three digits for each of the others.
    static constexpr int kTextLength = 23;

    /// The invalid time, which is earlier than every other.
    constexpr TimeStamp() noexcept = default;
    /// From the stored words, least significant first.
    explicit TimeStamp(const unsigned int (&words)[4]) noexcept;
    /// Seconds since 1904, as `SetSecondsAndFraction`.
    TimeStamp(std::int64_t seconds, double fraction) noexcept;
    TimeStamp(double secondsSinceYear0, double fraction) noexcept;
    explicit TimeStamp(double secondsSinceYear0) noexcept;
    TimeStamp(int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond,
              int nanosecond) noexcept;
    explicit TimeStamp(const SYSTEMTIME& time) noexcept;
    explicit TimeStamp(const std::tm& time) noexcept;
    explicit TimeStamp(const char* text) noexcept;

    /// Seconds since 1904. The whole seconds of `fraction` are dropped.
    void SetSecondsAndFraction(std::int64_t seconds, double fraction) noexcept;
    /// The whole seconds of `fraction` count.
    void SetSecondsSinceYear0(double seconds, double fraction) noexcept;
    /// Each value is taken as 16 bits. Whole seconds in the last three are dropped.
    void Set(int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond,
             int nanosecond) noexcept;
    void Set(const Components& parts) noexcept;
    /// Year 0 with month 0 means a span, in which `day` counts days from 0.
    void SetWithFraction(int year, int month, int day, int hour, int minute, int second, double fraction) noexcept;
    /// From an automation date, rounded to the nearest second. One that no 16-bit year holds gives the invalid time.
    void SetDate(const DATE& date) noexcept;
    /// From the text form or the beginning of one. A negative year gives 0000-01-01.
    void Parse(const char* text) noexcept;

    /// Whole seconds since 1904, rounded down.
    std::int64_t GetSeconds() const noexcept { return m_value.integer; }
    double GetFractionDouble() const noexcept;
    /// Seconds since 1904.
    double ToDouble() const noexcept { return m_value.ToDouble(); }
    double ToSecondsSinceYear0() const noexcept { return ToDouble() + kEpochSinceYear0; }
    Components GetComponents() const noexcept;
    /// The day of the week is left 0.
    SYSTEMTIME GetSystemTime() const noexcept;
    /// The days of the week and of the year are left 0.
    std::tm GetTm() const noexcept;
    /// The automation date, without the fraction of the second.
    DATE ToDate() const noexcept;
    /// Writes the first `width` characters of the text form, filled up with NULs, and one more NUL. The year is clamped
    /// to 0 to 9999.
    void Format(int width, char* buffer) const noexcept;

    constexpr auto operator<=>(const TimeStamp&) const noexcept = default;

private:
    Fixed128 m_value = Fixed128::Lowest();
};

static_assert(sizeof(TimeStamp) == 16);
