#pragma once

#include "ValueBuffer.h"

#include <string>

namespace DataCache
{

/// What is wrong with a file, for a person to read.
struct SyntaxError
{
    String message;
};

[[noreturn]] void ThrowSyntaxError(int line, std::wstring_view message);

/// Reads the words, quoted texts and symbols that the library's files are made of. Every operation that does not find
/// what it expects throws a `SyntaxError` that names the line.
class Scanner
{
public:
    explicit Scanner(std::wstring_view text);

    /// Whether a keyword or a symbol comes next. A quoted text is neither.
    bool IsAt(std::wstring_view token) const noexcept;
    /// Passes the keyword or symbol if it comes next.
    bool Accept(std::wstring_view token);
    void Expect(std::wstring_view token);
    /// The keyword "end", with which every file closes so that a truncated one is noticed, and nothing after it.
    void ExpectEnd();

    /// A word or a quoted text.
    std::wstring ReadText();
    cValTypDa ReadType();
    std::int64_t ReadInteger();
    /// One value or a list of them in brackets, of any type but a reference.
    ValueBuffer ReadValues(cValTypDa type);

    /// Calls `readItem` once, or for each item of a list in brackets.
    template <class ReadItem>
    void ReadOneOrList(ReadItem&& readItem)
    {
        if (!Accept(L"["))
            return readItem();
        while (!Accept(L"]"))
            readItem();
    }

    /// The line of the token that was passed last.
    int GetLine() const noexcept { return m_passedLine; }
    [[noreturn]] void Fail(std::wstring_view message) const { ThrowSyntaxError(GetLine(), message); }

private:
    enum class Kind
    {
        Bare,
        Symbol,
        Quoted,
        End,
    };

    void Advance();
    void SkipSpace() noexcept;
    void ScanQuoted();
    wchar_t ScanEscape();
    void ReadValue(cValTypDa type, void* value);
    [[noreturn]] void FailExpecting(std::wstring_view expected) const;

    std::wstring_view m_rest;
    Kind m_kind = Kind::End;
    std::wstring m_token;
    int m_line = 1;
    int m_passedLine = 1;
};

/// A name or a text as the scanner reads it back.
std::wstring Quote(std::wstring_view text);
/// `Quote`, unless the name is a plain word and no keyword.
std::wstring QuoteName(std::wstring_view name);
/// What `Scanner::ReadValues` reads back; in brackets when `asList` is set.
std::wstring WriteValues(ValuesDa values, bool asList);

} // namespace DataCache
