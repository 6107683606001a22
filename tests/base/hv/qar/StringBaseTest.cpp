/*
 * Pins down the contract of the string class: three pointers into a block of the task allocator,
 * the capacity that edits leave behind, and the answers at the edges of a range. Null pointers
 * count as empty text and failed operations leave the string as it was. A random run compares
 * edits with std::wstring, including edits whose source is the string itself. The operators ignore
 * case, so contents are mostly compared through Exact, where a wrong case would show.
 */
#include "base/hv/qar/StringBase.h"

#include "base/Win32.h"
#include "base/hv/qar/Exception.h"
#include "base/hv/qar/SortKey.h"
#include "main/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace hv::qar
{
namespace
{

constexpr auto npos = String::npos;
constexpr const wchar_t* kNull = nullptr;

TEST(StringBase, IsThreePointersIntoOneTaskBlock)
{
    String text(L"abc");
    wchar_t* fields[3];
    static_assert(sizeof text == sizeof fields);
    // Reads the object as raw pointers to the start, the end of the text and the end of the room.
    // The layout is part of the contract, so reordering or adding a field breaks this test.
    std::memcpy(fields, &text, sizeof fields);
    EXPECT_EQ(fields[0], text.c_str());
    EXPECT_EQ(fields[1], fields[0] + 3);
    EXPECT_EQ(fields[2], fields[0] + 3);

    // As another library would lengthen it.
    fields[0] = static_cast<wchar_t*>(CoTaskMemRealloc(fields[0], 101 * sizeof(wchar_t)));
    std::wcscat(fields[0], L"d");
    // The block may have moved, so the pointers are derived anew from its start: 4 characters of
    // text and room for 100, the last of the 101 allocated being the terminator.
    fields[1] = fields[0] + 4;
    fields[2] = fields[0] + 100;
    std::memcpy(static_cast<void*>(&text), fields, sizeof fields);
    // The string has to take up the foreign values: the fifth character fits into the 100, so the
    // capacity stays.
    EXPECT_EQ(Exact(text += L"e"), L"abcde");
    EXPECT_EQ(text.capacity(), 100u);
}

TEST(StringBase, NullIsTheEmptyTextEverywhere)
{
    String text(kNull);
    EXPECT_STREQ(text.c_str(), L"");
    EXPECT_TRUE(text == kNull);
    EXPECT_EQ(text.compare(kNull), 0);
    // A null source adds nothing even when a count of 3 comes with it.
    EXPECT_EQ(Exact(kNull + (String(L"a").append(kNull, 3) += kNull) + kNull), L"a");
    EXPECT_TRUE(String(static_cast<const char*>(nullptr)).empty());

    text = L"abc";
    text = kNull;
    EXPECT_EQ(text.capacity(), 0u);
}

TEST(StringBase, AMovedFromStringIsStillUsable)
{
    String source(L"abc");
    const String target(std::move(source));
    EXPECT_EQ(Exact(target), L"abc");
    EXPECT_STREQ(source.c_str(), L"");
}

TEST(StringBase, AppendsDoubleAndEverythingElseFitsExactly)
{
    String text(L"abcd");
    EXPECT_EQ(text.capacity(), 4u);
    // The block of 4 is full. The append needs 5 and reserves twice that, whereas the copy and the
    // sum after it reserve just their lengths, 5 and 10.
    EXPECT_EQ((text += L'e').capacity(), 10u);
    EXPECT_EQ(String(text).capacity(), 5u);
    EXPECT_EQ((text + text).capacity(), 10u);
    // Five characters over the present five keep the block of 10; the three assigned next bring it
    // down to 3.
    EXPECT_EQ((text = L"12345").capacity(), 10u);
    EXPECT_EQ((text = L"123").capacity(), 3u);
    EXPECT_EQ(text.replace(1, 1, L"wxyz").capacity(), 6u);
    // Three characters are left in a block of 6, which stays, whereas erasing everything gives the
    // block up.
    EXPECT_EQ(text.erase(0, 3).capacity(), 6u);
    EXPECT_EQ(text.assign(L"abcd", 4).capacity(), 4u);
    EXPECT_EQ(text.erase().capacity(), 0u);
}

// Half of the edits take their source from the string itself, whose block moves as it grows and shrinks.
TEST(StringBase, EditsAgreeWithTheStandardString)
{
    // Default seeded, so each run makes the same edits and a reported step can be reached again.
    std::mt19937 random;
    const auto upTo = [&](std::size_t most) { return static_cast<String::size_type>(random() % (most + 1)); };
    // The counted constructor keeps the null in the middle: 7 letters, the null and 19 more make
    // 27. Edits by position and count have to carry it along.
    const String alphabet(L"abcdefg\0hijklmnopqrstuvwxyz", 27);
    String text;
    std::wstring expected;
    for (int step = 0; step < 20000; ++step)
    {
        // Odd steps use the text as its own source while it is shorter than 500. Beyond that the
        // alphabet steps in, so that self appends cannot pile up.
        const String& source = step % 2 && text.length() < 500 ? text : alphabet;
        // Copied before the edit, because the source may be the string about to change and the
        // expected result needs its old content.
        const std::wstring before(source.view());
        const auto position = upTo(text.length());
        const auto count = upTo(40);
        const auto from = upTo(source.length());
        const auto taken = upTo(300);
        // Gives 0 to 5, so both 4 and 5 end in the replace, which comes up twice as often as each
        // other edit.
        switch (upTo(5))
        {
        case 0:
            text.append(source, from, taken);
            expected.append(before, from, taken);
            break;
        case 1:
            text.erase(position, count);
            expected.erase(position, count);
            break;
        case 2:
            text.resize(taken, L'.');
            expected.resize(taken, L'.');
            break;
        case 3:
            // Assigning a string its own start changes nothing.
            expected = &source == &text && from == 0 ? before : before.c_str() + from;
            // With the text as source, this pointer leads into the very block being assigned to.
            // From a later offset the copy ends at the first null, as c_str() does for the
            // expected string.
            text = source.c_str() + from;
            break;
        default:
            text.replace(position, count, source, from, taken);
            expected.replace(position, count, before, from, taken);
        }
        ASSERT_EQ(Exact(text), expected) << "step " << step;
        // c_str() hands out the block itself, so the terminator has to be in place after each
        // edit, even one that leaves no text.
        ASSERT_EQ(*text.end(), L'\0');
    }
}

TEST(StringBase, CutsAndCopiesParts)
{
    String text(L"abcde");
    EXPECT_EQ(Exact(text.substr(5, 5)), L"");
    // Position plus count would overflow here, so the count has to be cut to the 2 characters left
    // without adding the two.
    EXPECT_EQ(Exact(text.Mid(3, npos - 1)), L"de");
    // Mid answers a start past the end with an empty text, where substr throws.
    EXPECT_EQ(Exact(text.Mid(6)), L"");
    // For a pointer source the count is an upper limit: the copy ends at the null, although 4 were
    // asked for.
    EXPECT_EQ(Exact(String().append(L"ab\0cd", 4)), L"ab");

    wchar_t buffer[] = L"....";
    // The arguments are count, then position. Two characters remain from position 3, and no
    // terminator is written, so the dots stay.
    EXPECT_EQ(text.copy(buffer, 4, 3), 2u);
    EXPECT_STREQ(buffer, L"de..");

    const auto next = text.erase(text.begin() + 1, text.end() - 1);
    EXPECT_EQ(Exact(text), L"ae");
    EXPECT_EQ(next, text.begin() + 1);
}

TEST(StringBase, AFailedOperationChangesNothing)
{
    String text(L"abc");
    wchar_t buffer[4];
    // A count of 0 does not excuse a position past the end; position 3, the length, would still be
    // accepted.
    EXPECT_THROW(text.substr(4, 0), exception::OutOfRange2);
    EXPECT_THROW(text.copy(buffer, 1, 4), exception::OutOfRange2);
    EXPECT_THROW(text.erase(4), exception::OutOfRange2);
    EXPECT_THROW(text.replace(4, 0, L"x"), exception::OutOfRange2);
    EXPECT_THROW(text.replace(0, 1, L"x", 2), exception::OutOfRange2);
    EXPECT_THROW(text.CompareNoCase(4, 0, L""), exception::OutOfRange2);
    // 3 + (npos - 2) wraps around to 0, so the length must be checked before it is added up.
    EXPECT_THROW(text.append(npos - 2, L'x'), std::bad_alloc);
    EXPECT_THROW(String(npos, L'x'), std::bad_alloc);
    EXPECT_EQ(Exact(text), L"abc");
}

TEST(StringBase, SearchesAtTheEdges)
{
    const String text(L"abcb");
    EXPECT_EQ(text.find(L"B"), npos);
    EXPECT_EQ(text.find(L'b', 2), 3u);
    EXPECT_EQ(text.find(L"", 2), 2u);
    // Differs from std::wstring, which finds an empty text at the very end. Here find wants a
    // start before the end, while rfind does answer with the length.
    EXPECT_EQ(text.find(L"", 4), npos);
    EXPECT_EQ(String().find(L""), npos);
    EXPECT_EQ(text.rfind(L""), 4u);
    EXPECT_EQ(text.rfind(L"b", 2), 1u);
    EXPECT_EQ(text.rfind(L"abcbx"), npos);
    EXPECT_EQ(text.find_first_of(L""), npos);
    // An empty set excludes no character, so the search stops where it starts.
    EXPECT_EQ(text.find_first_not_of(L"", 1), 1u);
    EXPECT_EQ(text.find_last_of(L"ac"), 2u);
    EXPECT_EQ(text.find_last_not_of(L'b'), 2u);
    EXPECT_EQ(String().find_last_of(L'x'), npos);
}

TEST(StringBase, OperatorsIgnoreCaseAndCompareDoesNot)
{
    EXPECT_TRUE(String(L"\u00E4bc") == L"\u00C4BC");
    EXPECT_TRUE(String(L"abc") < String(L"ABD"));
    EXPECT_TRUE(NarrowString("B") > NarrowString("a"));
    EXPECT_EQ(String().CompareNoCase(L"a"), -1);
    EXPECT_EQ(String(L"a").CompareNoCase(std::wstring_view()), 1);
    // Compares the three characters from position 2, "ABC", with the first three of the other
    // text.
    EXPECT_EQ(String(L"xxABCxx").CompareNoCase(2, 3, L"abcdef", 3), 0);

    EXPECT_EQ(String(L"abc").compare(L"ABC"), 'a' - 'A');
    // With no differing character the result is the difference in length, 1 - 3. CompareNoCase
    // gives just -1, 0 or 1.
    EXPECT_EQ(String(L"a").compare(L"abc"), -2);
    // Narrow characters must compare as unsigned: as a signed value 0xE4 would be -28 and sort
    // before "a".
    EXPECT_GT(NarrowString("\xE4").compare("a"), 0);
}

TEST(StringBase, SortKeysAndHashesAgreeWithCompareNoCase)
{
    const String texts[] = {L"",    L" ", L"a",      L"A",       L"ab",       L"a b",      L"a-b",
                            L"a_b", L"B", L"\u00E4", L"\u00C4",  L"a\u0308",  L"ss",       L"\u00DF",
                            L"10",  L"9", L"\u4E2D", {L"\0", 1}, {900, L'x'}, {900, L'X'}, {901, L'x'}};
    for (const String& left : texts)
    {
        for (const String& right : texts)
        {
            SCOPED_TRACE(testing::PrintToString(left.Mid(0, 9)) + testing::PrintToString(right.Mid(0, 9)));
            const int order = NoCaseSortKey(left).compare(NoCaseSortKey(right));
            // Key comparison may give any number, so it is reduced to its sign before it meets the
            // -1, 0 or 1 of CompareNoCase.
            EXPECT_EQ((order > 0) - (order < 0), left.CompareNoCase(right));
            // Asks for more than a hash promises, namely that unequal texts differ too. It holds
            // for this list, but a newly added text could collide.
            EXPECT_EQ(NoCaseHash()(left) == NoCaseHash()(right), left == right);
        }
    }
}

TEST(StringBase, ConvertsBetweenItsForms)
{
    EXPECT_EQ(String(NarrowString("a\0b", 3)).length(), 3u);
    EXPECT_EQ(NarrowString(String(L"abc")).capacity(), 3u);
    EXPECT_STREQ(NarrowString::FromAscii(L"a\u4E2D").c_str(), "a?");
    String text;
    EXPECT_EQ(Exact(text = "Narrow"), L"Narrow");
}

TEST(StringBase, FormatsTextsOfAnyLength)
{
    // Both %s and %ls take wide text and %hs narrow text. The last number, 2 to the power of 40,
    // shows that %lld is read with its full 64 bits.
    EXPECT_EQ(Exact(FormatString(L"%s|%ls|%hs|%03d|%lld", L"\u4E2D", L"b", "c", 7, 1LL << 40)),
              L"\u4E2D|b|c|007|1099511627776");
    EXPECT_EQ(Exact(FormatString(L"%s", String(5000, L'x').c_str())), std::wstring(5000, L'x'));
    EXPECT_TRUE(FormatString(L"").empty());
}

} // namespace
} // namespace hv::qar
