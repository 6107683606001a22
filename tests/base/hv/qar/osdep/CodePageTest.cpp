/*
 * Covers conversion through a named code page and the direct forms, which carry values up to 255
 * over unchanged.
 */
#include "base/hv/qar/osdep/CodePage.h"

#include "base/hv/qar/Exception.h"

#include <gtest/gtest.h>

namespace hv::qar::osdep
{
namespace
{

TEST(CodePage, ConvertsThroughTheNamedPage)
{
    // The character's second byte in cp932 is 0x5C, the value of a backslash, so bytes cannot be
    // taken one by one.
    EXPECT_EQ(WideToAnsi(L"a\u8868", "cp932"), "a\x95\x5C");
    EXPECT_EQ(AnsiToWide("a\x95\x5C", "cp932"), L"a\u8868");
    EXPECT_EQ(WideToAnsi(L"a\u8868", "US-ASCII"), "a?");
    EXPECT_EQ(AnsiToWide("ab\0cd", 4, ""), L"ab");
    EXPECT_EQ(AnsiToWide("abcd", 3, ""), L"abc");
}

TEST(CodePage, TheDirectFormsKeepEachValue)
{
    EXPECT_EQ(AnsiToWideDirect("\x80\xFF"), L"\x80\xFF");
    EXPECT_EQ(WideToAnsiDirect(L"\xFF\x100", "US-ASCII"), "\xFF?");
    EXPECT_EQ(WideToAnsiDirect(nullptr), "");
}

TEST(CodePage, RefusesAnUnknownNameEvenForAnEmptyText)
{
    // Names are matched with their case: "US-ASCII" is accepted above.
    EXPECT_THROW(AnsiToWide("", "us-ascii"), exception::InvalidLocale);
    EXPECT_THROW(WideToAnsi(L"", "utf-8"), exception::InvalidLocale);
    // The direct form refuses a page that the converting form knows.
    EXPECT_THROW(AnsiToWideDirect("", "cp932"), exception::InvalidLocale);
}

} // namespace
} // namespace hv::qar::osdep
