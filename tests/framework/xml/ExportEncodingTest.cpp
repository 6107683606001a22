/*
 * Pins down the checksum, the packed version numbers and the hex texts with fixed expected values,
 * so that a change of format is noticed.
 */
#include "framework/xml/Crc32.h"
#include "framework/xml/HexText.h"
#include "framework/xml/PackedVersion.h"

#include <gtest/gtest.h>

namespace
{

TEST(ExportEncoding, TheChecksumIsTheStandardCrc32)
{
    EXPECT_EQ(CCrc32::Compute("abc", 3), 0x352441C2u);
    EXPECT_EQ(CCrc32::Compute(std::string(1000000, 'a').data(), 1000000), 0xDC25BFBCu);
    EXPECT_EQ(CCrc32::Compute("", 0), 0u);
    // Null gives 0 whatever the length says.
    EXPECT_EQ(CCrc32::Compute(nullptr, 3), 0u);
}

TEST(ExportEncoding, VersionFieldsIgnoreTheBuildAndTheTopBits)
{
    EXPECT_EQ(GetVersionMajor(0xF0500B74), 1u);
    EXPECT_EQ(GetVersionMinor(0x00500B74), 4u);
    EXPECT_EQ(GetVersionRevision(0x00527FFF), 9u);
    // Bits 14 to 27 hold the three compared fields; flipping one outside them changes nothing.
    for (int bit = 0; bit < 32; ++bit)
        EXPECT_EQ(IsSameVersionMajorMinorRevision(0x00500B74, 0x00500B74 ^ 1u << bit), bit < 14 || bit > 27) << bit;
}

TEST(ExportEncoding, HexDigitsAreLowerCaseAndZeroFilled)
{
    const std::uint8_t bytes[] = {0x0A, 0xFF, 0x00};
    EXPECT_EQ(BytesToHexText(bytes), L"0aff00");
}

// Exported files must stay readable. From the seed 1 the keys are 0001, 986e and eea0.
TEST(ExportEncoding, TheScrambleRuleIsFixed)
{
    EXPECT_EQ(ScrambleToHexText({L"key", 1}, L""), L"key");
    // Each character is XORed with its key: 0061 with 0001 gives 0060, 0061 with 986e gives 980f,
    // 4e2d with eea0 gives a08d.
    EXPECT_EQ(ScrambleToHexText({L"key", 1}, L"aa\u4E2D"), L"key0060980fa08d");
}

} // namespace
