/*
 * Splits a format into tokens and writes a time with them. `SetFormat` is where the tokens change,
 * and it derives `m_compact` for reading and `m_hasMarker` for writing from them, so the three
 * have to stay in step. Writing goes through the tokens in order, turns each field into text and
 * holds literals back until another field follows.
 */
#include "base/hv/util/conv/TimeFormatImp.h"

#include "base/hv/util/conv/Digits.h"

#include <algorithm>

namespace hv::util::conv
{
namespace
{

constexpr std::wstring_view kMarkerLetters = L"pP";

// 0 becomes 12 and 13 to 23 become 1 to 11. Hours from 24 on are left alone.
int TwelveHourClock(int hour) noexcept
{
    if (hour == 0)
        return kNoon;
    return hour > kNoon && hour < 2 * kNoon ? hour - kNoon : hour;
}

/// `count` decimals, and the next one too unless it is 0.
std::wstring WriteFraction(double fraction, std::size_t count)
{
    constexpr int kDecimals = 10;
    // Anything larger would be rounded up to a whole second and show as zeros.
    constexpr double kLargest = 0.9999999999;

    // Negative fractions and NaN are written as 0.
    const std::wstring text = FixedText(fraction > 0 ? std::min(fraction, kLargest) : 0, kDecimals);
    std::wstring decimals = text.substr(text.size() - kDecimals);
    // Further decimals are cut, not rounded. With a count of 2, 0.125 gives "125" and 0.5 gives
    // "50", since its third decimal is 0.
    decimals.resize(count + 1, L'0');
    if (decimals.back() == L'0')
        decimals.pop_back();
    return decimals;
}

/// "A", "AM" or "A.M." by the length of the token, whose letters give the case.
std::wstring WriteMarker(int hour, std::wstring_view token)
{
    // Each part takes its case from the letter at its own place in the token, so "Pp" gives "Am"
    // or "Pm".
    const auto cased = [&](std::size_t index, const wchar_t* upper, const wchar_t* lower) {
        return token[index] == L'P' ? upper : lower;
    };
    std::wstring text = hour < kNoon ? cased(0, L"A", L"a") : cased(0, L"P", L"p");
    if (token.size() == 4)
        text += cased(2, L".M.", L".m.");
    else if (token.size() == 2 || token.size() == 3)
        text += cased(1, L"M", L"m");
    return text;
}

} // namespace

bool TimeFormatImp::SetFormatWithLetters(const String& format, const String& letters)
{
    String canonical = format;
    for (wchar_t& character : canonical)
    {
        // The comparison also covers a character that is not found, as `npos` is larger than any
        // size. With the letters "JMT", "TT.MM.JJJJ" becomes "DD.MM.YYYY"; field letters that the
        // caller does not list keep their meaning.
        if (const std::size_t position = letters.find(character); position < m_dialect.letters.size())
            character = m_dialect.letters[position];
    }
    return SetFormat(canonical);
}

bool TimeFormatImp::SetFormat(const String& format)
{
    std::vector<Token> tokens;
    for (std::wstring_view rest = format; !rest.empty();)
        tokens.push_back(TakeToken(rest));
    // The old tokens stay in place until the new ones are complete.
    m_tokens = std::move(tokens);

    // A marker behind a number does not count, because a run of digits ends at a letter anyway.
    // "YYYYMMDD" is compact, "hh:mmp" is not.
    const auto touch = [](const Token& left, const Token& right) {
        return left.kind != Token::Literal && right.kind == Token::Number;
    };
    m_compact = std::ranges::adjacent_find(m_tokens, touch) != m_tokens.end();
    m_hasMarker = std::ranges::find(m_tokens, Token::Marker, &Token::kind) != m_tokens.end();
    return true;
}

TimeFormatImp::Token TimeFormatImp::TakeToken(std::wstring_view& format) const
{
    const std::wstring_view first = format.substr(0, 1);
    // This test comes first so that "p" is a literal in a dialect that does not list it. Different
    // literal characters make separate tokens: ", " gives two.
    if (m_dialect.letters.find(first) == format.npos)
        return {Token::Literal, std::wstring(TakeRun(format, first))};
    if (kMarkerLetters.find(first) == format.npos)
        return {Token::Number, std::wstring(TakeRun(format, first))};
    return {Token::Marker, std::wstring(TakeRun(format, kMarkerLetters))};
}

bool TimeFormatImp::IsTwoDigitYear(const Token& token) const noexcept
{
    return m_dialect.hasTwoDigitYears && token.text == L"YY";
}

String& TimeFormatImp::Format(const TimeComponents& time, String& text) const
{
    FormatComponents(text, time);
    return text;
}

void TimeFormatImp::FormatComponents(String& text, const TimeComponents& time) const
{
    std::wstring result;
    std::wstring pending;
    for (const Token& token : m_tokens)
    {
        if (token.kind == Token::Literal)
        {
            pending += token.text;
            continue;
        }
        // Literals before the first field are dropped here, and those after the last are never
        // added: "[hh:mm]" writes "09:05".
        if (!result.empty())
            result += pending;
        pending.clear();
        result += WriteField(token, time);
    }
    text = String(result);
}

std::wstring TimeFormatImp::WriteField(const Token& token, const TimeComponents& time) const
{
    const std::size_t width = token.text.size();
    switch (token.text.front())
    {
    case L'Y':
        return ZeroPadded(IsTwoDigitYear(token) ? time.year % 100 : time.year, width);
    case L'M':
        return ZeroPadded(time.month, width);
    case L'D':
        return ZeroPadded(time.day, width);
    case L'h':
        // The 12-hour clock needs a marker somewhere in the format, or 3 and 15 would look the
        // same.
        return ZeroPadded(m_hasMarker ? TwelveHourClock(time.hour) : time.hour, width);
    case L'm':
        return ZeroPadded(time.minute, width);
    case L's':
        return ZeroPadded(time.second, width);
    case L'f':
        return WriteFraction(time.fraction, width);
    // Only markers get here, since the caller keeps literals back and number tokens start with one
    // of the letters above.
    default:
        return WriteMarker(time.hour, token.text);
    }
}

} // namespace hv::util::conv
