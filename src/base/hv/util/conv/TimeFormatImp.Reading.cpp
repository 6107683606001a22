/*
 * Reads a time from text in two steps: the text is first cut into one piece per format token, then
 * each number piece is stored in its component. Formats whose fields touch are cut by token
 * length, the others by what the characters look like. Both ways return pieces in step with
 * `m_tokens`, and an empty piece means that the text did not give that token. The morning or
 * afternoon marker is applied to the hour at the end.
 */
#include "base/hv/util/conv/TimeFormatImp.h"

#include "base/hv/util/conv/Digits.h"

#include <algorithm>
#include <cstdlib>

namespace hv::util::conv
{
namespace
{

// Takes fewer characters when the text is shorter, so the fields behind its end get empty pieces.
std::wstring_view TakeCount(std::wstring_view& text, std::size_t count) noexcept
{
    const std::wstring_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

int ReadInteger(std::wstring_view piece)
{
    // The copy supplies the terminating null that `_wtol` needs and a view does not have.
    return _wtol(std::wstring(piece).c_str());
}

double ReadFraction(std::wstring_view piece)
{
    // More decimals than a double has could round up to a whole second.
    constexpr std::size_t kMostDecimals = 15;
    const std::wstring_view decimals = TakeRun(piece, kDigits).substr(0, kMostDecimals);
    return ReadDecimal(std::string("0.").append(decimals.begin(), decimals.end())).value;
}

// 0 to 59 become 2000 to 2059, and 60 to 100 become 1960 to 2000. Other years, such as 1999, are
// taken as complete.
int WithCentury(int year) noexcept
{
    constexpr int kPivot = 60;
    if (year < 0 || year > 100)
        return year;
    return year + (year < kPivot ? 2000 : 1900);
}

bool StartsLikeMarker(std::wstring_view text) noexcept
{
    return TakeOne(text, L"AaPp") != 0;
}

// Only the first letter counts: 12 with "AM" gives 0, 3 with "PM" gives 15, and 12 with "PM" stays
// 12. An hour that is already 15 stays as it is, and so does any hour without a marker.
int ApplyMarker(std::wstring_view marker, int hour) noexcept
{
    if (TakeOne(marker, L"Aa"))
        return hour == kNoon ? 0 : hour;
    if (TakeOne(marker, L"Pp"))
        return hour < kNoon ? hour + kNoon : hour;
    return hour;
}

} // namespace

TimeComponents& TimeFormatImp::Parse(const String& text, TimeComponents& time) const
{
    ParseString(time, text);
    return time;
}

void TimeFormatImp::ParseString(TimeComponents& time, const String& text) const
{
    ParseText(time, text.c_str(), text.length());
}

void TimeFormatImp::ParseText(TimeComponents& time, const wchar_t* text, std::size_t length) const
{
    const Pieces pieces = m_compact ? CutByLength({text, length}) : CutAtSeparators({text, length});
    std::wstring_view marker;
    // Components without a piece stay 0, and hours that add up start from 0.
    time = {};
    for (std::size_t index = 0; index < pieces.size(); ++index)
    {
        const Token& token = m_tokens[index];
        if (pieces[index].empty())
            continue;
        if (token.kind == Token::Marker)
            marker = pieces[index];
        else if (token.kind == Token::Number)
            ReadNumber(token, pieces[index], time);
    }
    // Last, because the marker may stand before the hour.
    time.hour = ApplyMarker(marker, time.hour);
}

// Literals take up their length too, whatever the text has there. "YYYYMMDD" cuts "20240315" into
// 2024, 03 and 15.
TimeFormatImp::Pieces TimeFormatImp::CutByLength(std::wstring_view text) const
{
    Pieces pieces;
    for (const Token& token : m_tokens)
        pieces.push_back(TakeCount(text, token.text.size()));
    return pieces;
}

/// Tolerates text that lacks literals of the format, since those around the fields are never written, and separators
/// that the format does not have.
TimeFormatImp::Pieces TimeFormatImp::CutAtSeparators(std::wstring_view text) const
{
    Pieces pieces(m_tokens.size());
    const auto end = m_tokens.end();
    auto next = m_tokens.begin();
    // Assigns a piece and moves on behind its token, so tokens are only ever matched forwards.
    // When no token fits, the piece is dropped; it has left the text by then, which keeps the loop
    // going.
    const auto give = [&](auto token, std::wstring_view piece) {
        if (token == end)
            return;
        pieces[token - m_tokens.begin()] = piece;
        next = token + 1;
    };

    while (!text.empty() && next != end)
    {
        const wchar_t first = text.front();
        const auto field = std::find_if(next, end, [](const Token& token) { return token.kind != Token::Literal; });
        // A literal further on may match and skip the fields before it: with "hh:mm.ss", the text
        // "5.7" gives hour 5 and second 7.
        const auto literal = std::find_if(
            next, end, [&](const Token& token) { return token.kind == Token::Literal && token.text.front() == first; });

        const bool markerIsNext = field != end && field->kind == Token::Marker;
        // Right behind the previous token, the marker takes whatever comes. With literals still in
        // between, the text must start like a marker and not match one of them: "hh:mm p" reads
        // "3:05PM" although the blank is missing.
        if (markerIsNext && (field == next || (field < literal && StartsLikeMarker(text))))
            give(field, TakeCount(text, field->text.size()));
        else if (IsDigit(first))
            give(std::ranges::find(next, end, Token::Number, &Token::kind), TakeRun(text, kDigits));
        else
            give(literal, TakeRun(text, {&first, 1}));
    }
    return pieces;
}

void TimeFormatImp::ReadNumber(const Token& token, std::wstring_view piece, TimeComponents& time) const
{
    const int number = ReadInteger(piece);
    switch (token.text.front())
    {
    case L'Y':
        // A piece cut at separators can be longer than its token, so "YY" also reads 2024 as 2024.
        time.year = IsTwoDigitYear(token) ? WithCentury(number) : number;
        break;
    case L'M':
        time.month = number;
        break;
    case L'D':
        time.day = number;
        break;
    case L'h':
        // The sum is formed in 64 bits because two large hours could overflow an int.
        time.hour = m_dialect.addsHours ? static_cast<int>(std::int64_t{time.hour} + number) : number;
        break;
    case L'm':
        time.minute = number;
        break;
    case L's':
        time.second = number;
        break;
    case L'f':
        time.fraction = ReadFraction(piece);
        break;
    }
}

} // namespace hv::util::conv
