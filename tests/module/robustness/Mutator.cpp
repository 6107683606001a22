#include "module/robustness/Mutator.h"

#include <algorithm>

using namespace std::string_view_literals;

namespace
{

constexpr auto kDigits = L"0123456789"sv;
constexpr auto kWordUnits = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"sv;
constexpr auto kOddUnits =
    L"\0\1\t\n\r\x1B \"#$%&'()*+,-./09:;<=>?@[\\]{|}\x7F\x80\xC0\xE0\xFF\xD800\xDC00\xFEFF\xFFFF"sv;

// clang-format off
constexpr std::wstring_view kOddNumbers[] = {
    L"", L"0", L"1", L"2", L"3", L"-1", L"13", L"256", L"1001", L"32768", L"65536", L"2147483647", L"2147483648",
    L"-2147483648", L"4294967295", L"9223372036854775807", L"-9223372036854775808", L"99999999999999999999999",
    L"1e308", L"1e-320", L"1e99999999999", L"nan", L"-inf", L"NoValue", L"0x10", L"1234567890",
};
constexpr std::wstring_view kOddTokens[] = {
    L"%s", L"%n", L"%", L"%999999999d", L"&amp;", L"&#0;", L"&#xD800;", L"&x;", L"<a>", L"</a>", L"<a/>", L"<!--",
    L"<![CDATA[", L"]]>", L"<?a?>", L"<!DOCTYPE a [<!ENTITY x '&x;'>]>", L"\\u", L"\\ud800", L"\\0", L"..\\", L"#(",
    L"#)", L"[]", L" not ", L"\xFF\xFF\xFF\xFF", L"\xFF\xFF\xFF\x7F", L"\0\0\0\x80"sv,
};
// clang-format on

/// Enough to outgrow any fixed buffer, and to make a recursive reader go deep.
constexpr std::size_t kRepeatedLengths[] = {70, 300, 1100};
constexpr std::size_t kRareLength = 20'000;
constexpr std::size_t kRareLengthOdds = 40;
constexpr std::size_t kMostChanges = 4;
constexpr std::size_t kLongestPiece = 8;

struct Brackets
{
    std::wstring_view open;
    std::wstring_view close;
};

constexpr Brackets kBrackets[] = {{L"(", L")"}, {L"[", L"]"}, {L" not ", L""}, {L"#(a", L"#)"}};

std::wstring Repeated(std::wstring_view piece, std::size_t count)
{
    std::wstring text;
    while (count-- > 0)
        text += piece;
    return text;
}

} // namespace

std::wstring Mutator::Mutate()
{
    constexpr void (Mutator::*kChanges[])() = {
        &Mutator::ReplaceUnit,   &Mutator::ReplaceUnit,   &Mutator::InsertToken, &Mutator::ReplaceNumber,
        &Mutator::ReplaceNumber, &Mutator::ReplaceNumber, &Mutator::ReplaceWord, &Mutator::ReplaceWord,
        &Mutator::ReplaceWord,   &Mutator::Delete,        &Mutator::Delete,      &Mutator::Copy,
        &Mutator::Copy,          &Mutator::Repeat,        &Mutator::Nest,        &Mutator::Truncate,
    };
    for (std::size_t left = 1 + Below(1 + Below(kMostChanges)); left > 0; --left)
        (this->*OneOf(kChanges))();
    return m_text;
}

// No expression below draws twice: the order of the draws would be the compiler's choice.

void Mutator::ReplaceUnit()
{
    const std::size_t position = Below(m_text.size());
    const wchar_t unit = Below(2) ? OneOf(kOddUnits) : static_cast<wchar_t>(Below(UCHAR_MAX + 1));
    Replace({position, 1}, {&unit, 1});
}

void Mutator::InsertToken()
{
    const std::wstring_view token = OneOf(kOddTokens);
    const std::size_t overwritten = Below(2) * token.size();
    Replace({Below(m_text.size() + 1), overwritten}, token);
}

void Mutator::ReplaceNumber()
{
    const Range number = AnyRun(kDigits);
    Replace(number, OneOf(kOddNumbers));
}

void Mutator::ReplaceWord()
{
    const std::wstring other = TextOf(AnyRun(kWordUnits));
    Replace(AnyRun(kWordUnits), other);
}

void Mutator::Delete()
{
    Replace(AnyPiece(), {});
}

void Mutator::Copy()
{
    const std::wstring piece = TextOf(AnyPiece());
    m_text.insert(AnyPiece().start, piece);
}

void Mutator::Repeat()
{
    const Range range = AnyPiece();
    const std::wstring piece = TextOf(range);
    const std::size_t length = AnyLength();
    Replace(range, Repeated(piece, 1 + length / (1 + piece.size())));
}

void Mutator::Nest()
{
    const Range range = AnyPiece();
    const Brackets brackets = m_text.starts_with(L'<') ? Brackets{L"<a>", L"</a>"} : OneOf(kBrackets);
    const std::size_t length = AnyLength();
    Replace(range, Repeated(brackets.open, length / 2) + TextOf(range) + Repeated(brackets.close, length / 2));
}

void Mutator::Truncate()
{
    m_text.resize(Below(m_text.size()));
}

std::size_t Mutator::AnyLength()
{
    return Below(kRareLengthOdds) == 0 ? kRareLength : OneOf(kRepeatedLengths);
}

Mutator::Range Mutator::AnyPiece()
{
    const std::size_t start = Below(m_text.size());
    switch (Below(4))
    {
    case 0:
        return {start, 1};
    case 1:
        return {start, 1 + Below(kLongestPiece)};
    case 2:
        return AnyRun(kWordUnits);
    default:
        return m_text.starts_with(L'<') ? AnyElement() : AnyLine();
    }
}

/// Empty when there is no such unit behind the place that was drawn.
Mutator::Range Mutator::AnyRun(std::wstring_view units)
{
    const std::size_t drawn = Below(m_text.size());
    const std::size_t inside = m_text.find_first_of(units, drawn);
    if (inside == m_text.npos)
        return {drawn, 0};
    const std::size_t start = m_text.find_last_not_of(units, inside) + 1;
    return {start, m_text.find_first_not_of(units, inside) - start};
}

Mutator::Range Mutator::AnyLine()
{
    const std::size_t start = m_text.rfind(L'\n', Below(m_text.size())) + 1;
    return {start, std::min(m_text.find(L'\n', start), m_text.size()) + 1 - start};
}

/// Empty when the tag that was drawn has no end tag.
Mutator::Range Mutator::AnyElement()
{
    const std::size_t start = m_text.rfind(L'<', Below(m_text.size()));
    const std::wstring name = m_text.substr(start + 1, m_text.find_first_of(L" >", start) - start - 1);
    const std::wstring endTag = L"</" + name + L">";
    const std::size_t end = m_text.find(endTag, start);
    return {start, end == m_text.npos ? 0 : end + endTag.size() - start};
}
