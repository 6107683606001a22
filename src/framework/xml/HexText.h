#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Two lower-case digits a byte.
std::wstring BytesToHexText(std::span<const std::uint8_t> bytes);

struct ScrambleParameters
{
    std::wstring_view prefix;
    std::uint16_t seed;
};

/// The prefix, then four digits for each unit XOR a running key. It keeps a script from a casual reader; it is no
/// encryption. The key starts at the seed; after the unit at position i it becomes key * 25173 + 13849 + i, in 16 bits.
std::wstring ScrambleToHexText(const ScrambleParameters& parameters, std::wstring_view units);
