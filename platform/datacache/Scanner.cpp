/*
 * Turns the text of a file into tokens, and gives the writers the quoting that the scanner undoes.
 * One token is held ahead in `m_kind` and `m_token`, with `m_rest` the text behind it. The reading
 * methods test that token first and call `Advance`, which replaces it, once they have used it. A
 * token of the wrong kind therefore stays where it is and its line is `m_line`, while
 * `m_passedLine` belongs to the token before. Mistakes leave as exceptions through
 * `ThrowSyntaxError`.
 */
#include "Scanner.h"

#include "ValueText.h"

#include <algorithm>

namespace DataCache
{
namespace
{

// The comma counts as space, so `[1, 2]` and `[1 2]` read the same.
constexpr std::wstring_view kSpace = L" \t\r\n,";
constexpr std::wstring_view kSymbols = L"{}[]():@=<>";
// Holds the units of `kSpace` and `kSymbols`, plus the quote and the comment sign. A unit added to
// either must be added here too, or a word in front of it would swallow it.
constexpr std::wstring_view kWordEnds = L" \t\r\n,{}[]():@=<>\"#";

// The characters that a backslash stands before, and what they then mean.
constexpr std::wstring_view kEscapeLetters = L"\"\\nrt";
// Matched to `kEscapeLetters` by position: index 2 is `n` there and a line feed here. `ScanEscape`
// maps one way and `Quote` the other, so the two strings must change together.
constexpr std::wstring_view kEscapedUnits = L"\"\\\n\r\t";

/// The words that a name could be mistaken for.
constexpr std::wstring_view kKeywords[] = {L"and", L"end", L"entity", L"filter",   L"format", L"hidden",   L"inverse",
                                           L"not", L"or",  L"schema", L"property", L"nocase", L"wildcards"};

// Narrower than what the scanner takes as a word. `case-sensitive` and `next-id` contain a hyphen,
// so `QuoteName` quotes such names although `kKeywords` does not list them.
bool IsPlainLetter(wchar_t unit) noexcept
{
    return (unit >= L'a' && unit <= L'z') || (unit >= L'A' && unit <= L'Z') || (unit >= L'0' && unit <= L'9') ||
           unit == L'_' || unit == L'.';
}

} // namespace

void ThrowSyntaxError(int line, std::wstring_view message)
{
    throw SyntaxError{FormatString(L"line %d: ", line) + String(message)};
}

// Keeps only a view, so the text must outlive the scanner. The first token is read at once, so
// this can already throw.
Scanner::Scanner(std::wstring_view text) : m_rest(text)
{
    Advance();
}

bool Scanner::IsAt(std::wstring_view token) const noexcept
{
    return m_kind != Kind::Quoted && m_token == token;
}

bool Scanner::Accept(std::wstring_view token)
{
    if (!IsAt(token))
        return false;
    Advance();
    return true;
}

void Scanner::Expect(std::wstring_view token)
{
    if (!Accept(token))
        FailExpecting(L"'" + std::wstring(token) + L"'");
}

void Scanner::ExpectEnd()
{
    Expect(L"end");
    if (m_kind != Kind::End)
        FailExpecting(L"nothing after 'end'");
}

std::wstring Scanner::ReadText()
{
    if (m_kind != Kind::Bare && m_kind != Kind::Quoted)
        FailExpecting(L"a name or a value");
    std::wstring text = m_token;
    Advance();
    return text;
}

cValTypDa Scanner::ReadType()
{
    const std::wstring keyword = ReadText();
    const cValTypDa type = TypeOfKeyword(keyword);
    // The keyword has been passed by now, so `Fail`, which names the line of the passed token,
    // gives the right one.
    if (type == eNoTypeDa)
        Fail(L"unknown type '" + keyword + L"'");
    return type;
}

std::int64_t Scanner::ReadInteger()
{
    std::int64_t value = 0;
    ReadValue(eI64Da, &value);
    return value;
}

void Scanner::ReadValue(cValTypDa type, void* value)
{
    // Parsed where it stands: a copy of each text, freed while the values stay, would leave the heap a hole for each.
    if (m_kind != Kind::Bare && m_kind != Kind::Quoted)
        FailExpecting(L"a name or a value");
    if (!ParseValue(m_token, type, value, m_kind == Kind::Quoted))
        ThrowSyntaxError(m_line, L"'" + m_token + L"' is no value of type " + std::wstring(TypeKeyword(type)));
    Advance();
}

ValueBuffer Scanner::ReadValues(cValTypDa type)
{
    ValueBuffer buffer;
    VisitStoredType(type, [&]<class T>(std::type_identity<T>) {
        std::vector<T> values;
        // Each value is parsed straight into its new element, whose address is used before the
        // next `emplace_back` can move it. `[]` leaves `values` empty.
        ReadOneOrList([&] { ReadValue(type, &values.emplace_back()); });
        buffer = ValueBuffer::Of(std::move(values));
    });
    return buffer;
}

void Scanner::FailExpecting(std::wstring_view expected) const
{
    const std::wstring found = m_kind == Kind::End ? L"the end of the file" : L"'" + m_token + L"'";
    ThrowSyntaxError(m_line, L"expected " + std::wstring(expected) + L" but found " + found);
}

void Scanner::Advance()
{
    // No token spans lines, so until `SkipSpace` moves on, `m_line` is the line of the token being
    // passed. Saved later, it could be the line of the next one.
    m_passedLine = m_line;
    SkipSpace();
    m_token.clear();
    if (m_rest.empty())
    {
        m_kind = Kind::End;
        return;
    }
    if (m_rest.front() == L'"')
        return ScanQuoted();

    m_kind = kSymbols.find(m_rest.front()) != kSymbols.npos ? Kind::Symbol : Kind::Bare;
    // Pairs go first, so that `<=` is one token and not `<` followed by `=`.
    const bool isPair = m_rest.starts_with(L"<=") || m_rest.starts_with(L">=") || m_rest.starts_with(L"<>");
    const std::size_t symbolLength = isPair ? 2 : 1;
    // A word runs to the next unit of `kWordEnds`, or to the end of the text when there is none.
    // It is never empty, since spaces, comments, quotes and symbols are handled before, so the
    // scanner moves forward each time.
    m_token = m_rest.substr(0, m_kind == Kind::Symbol ? symbolLength : m_rest.find_first_of(kWordEnds));
    m_rest.remove_prefix(m_token.size());
}

void Scanner::SkipSpace() noexcept
{
    bool inComment = false;
    for (; !m_rest.empty(); m_rest.remove_prefix(1))
    {
        const wchar_t unit = m_rest.front();
        // The line feed that closes a comment also clears the flag, and is counted below like any
        // other.
        inComment = (inComment || unit == L'#') && unit != L'\n';
        if (unit == L'\n')
            ++m_line;
        else if (!inComment && kSpace.find(unit) == kSpace.npos)
            return;
    }
}

void Scanner::ScanQuoted()
{
    m_kind = Kind::Quoted;
    m_rest.remove_prefix(1);
    while (!m_rest.starts_with(L'"'))
    {
        // Refusing a line break keeps a forgotten quote from taking in the lines that follow.
        // `Quote` writes `\n` for one.
        if (m_rest.empty() || m_rest.front() == L'\n')
            ThrowSyntaxError(m_line, L"a quoted text is not closed");
        const wchar_t unit = m_rest.front();
        m_rest.remove_prefix(1);
        // `ScanEscape` consumes what follows the backslash, so `\"` does not end the loop.
        m_token += unit == L'\\' ? ScanEscape() : unit;
    }
    m_rest.remove_prefix(1);
}

wchar_t Scanner::ScanEscape()
{
    constexpr std::size_t kCodeDigits = 4;
    const std::size_t letter = m_rest.empty() ? m_rest.npos : kEscapeLetters.find(m_rest.front());
    if (letter != m_rest.npos)
    {
        m_rest.remove_prefix(1);
        return kEscapedUnits[letter];
    }

    const auto code = m_rest.starts_with(L'u') ? ParseValue<BlobDa>(m_rest.substr(1, kCodeDigits)) : std::nullopt;
    if (!code || code->size() != sizeof(wchar_t))
        ThrowSyntaxError(m_line, L"unknown escape; write a backslash as \\\\");
    m_rest.remove_prefix(1 + kCodeDigits);
    return MAKEWORD(code->back(), code->front());
}

std::wstring Quote(std::wstring_view text)
{
    std::wstring quoted = L"\"";
    for (const wchar_t unit : text)
    {
        // Surrogates are escaped because an unpaired one has no UTF-8 form.
        if (const std::size_t letter = kEscapedUnits.find(unit); letter != text.npos)
            quoted += {L'\\', kEscapeLetters[letter]};
        else if (unit < L' ' || IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit))
            quoted += FormatString(L"\\u%04x", unit).view();
        else
            quoted += unit;
    }
    return quoted + L'"';
}

std::wstring QuoteName(std::wstring_view name)
{
    // An empty name is quoted, or the reader would find nothing in its place. A name `end` becomes
    // `"end"`, which `IsAt` does not take for the keyword.
    const bool plain = !name.empty() && std::ranges::all_of(name, IsPlainLetter) &&
                       std::ranges::find(kKeywords, name) == std::end(kKeywords);
    return plain ? std::wstring(name) : Quote(name);
}

std::wstring WriteValues(ValuesDa values, bool asList)
{
    const bool quoted = values.type == eStringDa || values.type == eTimeDa || values.type == eBlobDa;
    std::wstring text;
    for (int i = 0; i < values.count; ++i)
    {
        text += i > 0 ? L", " : L"";
        // A missing value stands bare, since in quotes the no-value text is a text.
        const bool bare = !quoted || IsMissingValue(values, i);
        text += bare ? WriteValue(values, i) : Quote(WriteValue(values, i));
    }
    return asList ? L"[" + text + L"]" : text;
}

} // namespace DataCache
