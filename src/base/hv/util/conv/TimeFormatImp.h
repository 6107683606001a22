#pragma once

#include "base/hv/util/conv/TimeFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace hv::util::conv
{

/// The implementation behind `CreateTimeFormat`.
class TimeFormatImp : public Counted<ITimeFormat>
{
public:
    TimeFormatImp() : TimeFormatImp(Dialect{.letters = L"YMDhmsfpP", .hasTwoDigitYears = true, .addsHours = true}) {}

    String& Format(const TimeComponents& time, String& text) const override;
    TimeComponents& Parse(const String& text, TimeComponents& time) const override;
    bool SetFormatWithLetters(const String& format, const String& letters) override;
    bool SetFormat(const String& format) override;
    void ParseText(TimeComponents& time, const wchar_t* text, std::size_t length) const override;
    void ParseString(TimeComponents& time, const String& text) const override;
    void FormatComponents(String& text, const TimeComponents& time) const override;

protected:
    /// Where the versions of the format language differ.
    struct Dialect
    {
        /// The field letters, in the order of a caller's letter set.
        std::wstring_view letters;
        bool hasTwoDigitYears;
        /// Whether several hour fields add up when read; else the last one holds.
        bool addsHours;
    };

    explicit TimeFormatImp(const Dialect& dialect) : m_dialect(dialect) {}

private:
    /// A run of one character of the format. The marker is the run of "p" and "P" that says morning or afternoon.
    struct Token
    {
        enum Kind
        {
            Literal,
            Number,
            Marker,
        };

        Kind kind;
        std::wstring text;
    };

    /// The parts of a text, by the index of their tokens.
    using Pieces = std::vector<std::wstring_view>;

    Token TakeToken(std::wstring_view& format) const;
    bool IsTwoDigitYear(const Token& token) const noexcept;
    std::wstring WriteField(const Token& token, const TimeComponents& time) const;

    Pieces CutByLength(std::wstring_view text) const;
    Pieces CutAtSeparators(std::wstring_view text) const;
    void ReadNumber(const Token& token, std::wstring_view piece, TimeComponents& time) const;

    Dialect m_dialect;
    std::vector<Token> m_tokens;
    /// Fields touch, so that only their lengths tell them apart.
    bool m_compact = false;
    bool m_hasMarker = false;
};

namespace compatibility
{

/// The implementation behind `CreateTimeFormat_1_3`.
class TimeFormatImp_1_3 final : public TimeFormatImp
{
public:
    TimeFormatImp_1_3() : TimeFormatImp(Dialect{.letters = L"YMDhmsf", .hasTwoDigitYears = false, .addsHours = false})
    {
    }
};

} // namespace compatibility

} // namespace hv::util::conv
