#pragma once

#include <random>
#include <string>

/// Damages a valid input in a few places. A seed gives the same damage on every machine. Most changes follow the words,
/// numbers, lines and elements of the text, so that the result gets past a reader's first check.
class Mutator
{
public:
    Mutator(std::wstring sample, unsigned seed) : m_text(std::move(sample)), m_random(seed) {}

    std::wstring Mutate();

private:
    struct Range
    {
        std::size_t start;
        std::size_t length;
    };

    void ReplaceUnit();
    void InsertToken();
    void ReplaceNumber();
    void ReplaceWord();
    void Delete();
    void Copy();
    void Repeat();
    void Nest();
    void Truncate();

    std::size_t Below(std::size_t limit) { return limit ? m_random() % limit : 0; }

    template <class Choices>
    auto OneOf(const Choices& choices)
    {
        return choices[Below(std::size(choices))];
    }

    std::size_t AnyLength();
    Range AnyPiece();
    Range AnyRun(std::wstring_view units);
    Range AnyLine();
    Range AnyElement();
    std::wstring TextOf(Range range) const { return m_text.substr(range.start, range.length); }
    void Replace(Range range, std::wstring_view text) { m_text.replace(range.start, range.length, text); }

    std::wstring m_text;
    std::mt19937 m_random;
};
