#pragma once

#include "base/Win32.h"

#include <optional>
#include <string>
#include <vector>

namespace widgets
{

enum class SortType
{
    Number,
    Text,
    Date,
    /// Whichever of the others fits every value.
    Detect,
};

struct SortKey
{
    int col = 1;
    SortType type = SortType::Detect;
    bool ascending = true;
};

/// What one row has for one key: number keys are compared by `number`, all others by `text`.
struct SortValue
{
    std::wstring text;
    double number = 0;
};

struct SortEntry
{
    int row;
    /// One for each key.
    std::vector<SortValue> values;
};

/// A stable sort, by the first key first. Texts are compared ignoring case.
void SortEntries(std::vector<SortEntry>& entries, const std::vector<SortKey>& keys);

/// A date with an optional time of day, in the forms of the user's locale. Day, month and year must all be given.
std::optional<SYSTEMTIME> ParseDateTime(const std::wstring& text);

} // namespace widgets
