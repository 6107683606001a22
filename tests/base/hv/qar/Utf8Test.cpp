/*
 * Pins down a variant of UTF-8 that encodes each 16-bit unit by itself in one to three bytes,
 * surrogates included. A character beyond 16 bits thus takes six bytes, the standard four-byte
 * form is refused, and any sequence of units survives the round trip.
 */
#include "base/hv/qar/Utf8.h"

#include "base/hv/qar/Exception.h"

#include <gtest/gtest.h>

#include <numeric>

namespace hv::qar
{
namespace
{

TEST(Utf8, EncodesEachUnitByItself)
{
    EXPECT_EQ(WideToUtf8(L"\x7F\x80\x7FF\x800\x20AC"), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC");
    // The surrogates D83D and DE00 become three bytes each.
    EXPECT_EQ(WideToUtf8(L"\U0001F600"), "\xED\xA0\xBD\xED\xB8\x80");
}

TEST(Utf8, EveryUnitSurvivesTheRoundTrip)
{
    std::wstring units(0x10000, L'\0');
    std::iota(units.begin(), units.end(), L'\0');
    const std::string bytes = WideToUtf8(units);
    EXPECT_EQ(Utf8ByteCount(units), bytes.size());
    EXPECT_EQ(Utf8CharCount(bytes), units.size());
    EXPECT_TRUE(Utf8ToWide(bytes) == units);
}

TEST(Utf8, RefusesMalformedSequences)
{
    // Among them are stray continuation bytes, forms longer than their value needs, and sequences
    // cut short by an explicit length.
    const std::string_view cases[] = {"\x80\x80", "\xC0\x80",  "\xC1\xBF",      "\xE0\x9F\xBF",     "\xF0\x9F\x98\x80",
                                      "\xC3(",    "\xE2\x82(", {"\xC3\xA9", 1}, {"\xE2\x82\xAC", 2}};
    for (const auto& bytes : cases)
    {
        SCOPED_TRACE(&bytes - cases);
        EXPECT_THROW(Utf8ToWide(bytes), exception::InvalidSequence);
        EXPECT_THROW(Utf8CharCount(bytes), exception::InvalidSequence);
    }
}

} // namespace
} // namespace hv::qar
