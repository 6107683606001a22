#pragma once

#include "base/hv/qar/StringBase.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

/// Something that takes data from outside, and valid inputs for it. A format of bytes has one in each unit of its text.
struct Reader
{
    const char* name;
    std::vector<std::wstring> samples;
    /// Reads the input and uses the result. It refuses by answering false, or with one of the product's exceptions.
    /// The input ends where readable memory ends.
    std::function<bool(std::wstring_view input)> read;
    /// What a refused input must leave as it was, if anything.
    std::function<std::wstring()> stored = {};
    int mutations = 3000;
};

inline void PrintTo(const Reader& reader, std::ostream* stream)
{
    *stream << reader.name;
}

/// Fails the test unless the reader takes its samples and survives their mutations, with the heaps intact.
/// `--gtest_random_seed=N` chooses other mutations.
void FeedMutations(const Reader& reader);

/// The low byte of each unit.
std::string ToBytes(std::wstring_view input);
std::wstring FromBytes(std::string_view bytes);

/// Quicker than the product's way to write a file, which waits for the disk.
void WriteBytes(const String& path, std::string_view bytes);

/// A copy of some bytes with an unreadable page behind it, so that reading too far crashes.
class FencedCopy
{
public:
    FencedCopy();
    FencedCopy(const FencedCopy&) = delete;
    ~FencedCopy();

    /// Good until the next call.
    template <class Unit>
    std::basic_string_view<Unit> Of(const std::basic_string<Unit>& text)
    {
        return {static_cast<const Unit*>(Place(text.data(), text.size() * sizeof(Unit))), text.size()};
    }

private:
    const void* Place(const void* data, std::size_t size);

    char* m_memory;
};
