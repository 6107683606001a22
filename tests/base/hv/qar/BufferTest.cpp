/*
 * Checks the stored form of strings and byte buffers, and the sharing, growth and comparison of
 * AutoBuffer. A stored form is a four-byte little-endian length followed by that many bytes,
 * written and read through a cursor that moves only on success. Two helpers test this contract for
 * several types, first in a flat range and then with damaged input. A further test lets the form
 * wrap around a ring, and the last ones check that copies sharing memory stay independent.
 */
#include "base/hv/qar/AutoBuffer.h"

#include "base/hv/qar/LittleEndian.h"
#include "main/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace hv::qar
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

AutoBuffer BufferOf(std::string_view text)
{
    return {text.data(), static_cast<std::uint32_t>(text.size())};
}

// Taking a BufferWrapper lets an AutoBuffer be passed as well, through its conversion.
std::string TextOf(BufferWrapper bytes)
{
    return {bytes.GetBytes().begin(), bytes.GetBytes().end()};
}

template <class Value>
void ExpectStoredForm(const Value& value, const Bytes& form)
{
    ASSERT_EQ(value.SerializedSize(), form.size());
    Bytes bytes(form.size());
    std::uint8_t* const end = bytes.data() + bytes.size();
    std::uint8_t* writer = bytes.data();
    // One byte too few must fail without moving the cursor, because the next call continues with
    // the same writer and expects to start at the front.
    EXPECT_THROW(value.Serialize(writer, end - 1), exception::BufferOverflow);
    value.Serialize(writer, end);
    EXPECT_EQ(writer, end);
    EXPECT_EQ(bytes, form);

    Value read;
    const std::uint8_t* reader = bytes.data();
    EXPECT_THROW(read.Deserialize(reader, end - 1), exception::DeserializationError);
    read.Deserialize(reader, end);
    EXPECT_EQ(reader, end);
    EXPECT_TRUE(read == value);
}

// A refused form must leave both the cursor and the old value as they were, so a caller can still
// use either after the exception.
template <class Error = exception::DeserializationError, class Value>
void ExpectRefused(const Value& value, const Bytes& form)
{
    Value target = value;
    const std::uint8_t* cursor = form.data();
    EXPECT_THROW(target.Deserialize(cursor, cursor + form.size()), Error);
    EXPECT_EQ(cursor, form.data());
    EXPECT_TRUE(target == value);
}

TEST(Serialization, WritesAndReadsEachForm)
{
    // The length counts stored bytes, not characters: this one letter takes two bytes in UTF-8.
    // NarrowString also counts its terminating zero, so "ab" has length 3, whereas an empty String
    // stores no bytes at all.
    ExpectStoredForm(String(L"\u00E9"), {2, 0, 0, 0, 0xC3, 0xA9});
    ExpectStoredForm(String(), {0, 0, 0, 0});
    ExpectStoredForm(NarrowString("ab"), {3, 0, 0, 0, 'a', 'b', 0});
    ExpectStoredForm(BufferOf("ABC"), {3, 0, 0, 0, 'A', 'B', 'C'});
    ExpectStoredForm(AutoBuffer(), {0, 0, 0, 0});
    ExpectStoredForm(BufferWrapper("AB", 2), {2, 0, 0, 0, 'A', 'B'});
}

TEST(Serialization, RefusesADamagedForm)
{
    // The length matches the bytes, but the last one is not the terminator. Length 0 fails for the
    // same reason.
    ExpectRefused(NarrowString("old"), {2, 0, 0, 0, 'a', 'b'});
    ExpectRefused(NarrowString("old"), {0, 0, 0, 0});
    // 0xC3 opens a two-byte UTF-8 sequence, and the text ends before its second byte.
    ExpectRefused<exception::InvalidSequence>(String(L"old"), {2, 0, 0, 0, 'a', 0xC3});
}

TEST(Serialization, AHugeLengthDoesNotWrapTheRoomTest)
{
    // Adding the 4 bytes of the prefix in 32 bits would turn these lengths into 0xFFFFFFFF, 0 and
    // 3. The last two would then seem to fit into the 6 bytes given.
    for (const std::uint8_t low : {0xFB, 0xFC, 0xFF})
    {
        const Bytes form = {low, 0xFF, 0xFF, 0xFF, 'a', 0};
        ExpectRefused(String(L"old"), form);
        ExpectRefused(NarrowString("old"), form);
        ExpectRefused(BufferOf("old"), form);
        ExpectRefused(BufferWrapper("old", 3), form);

        const std::uint8_t* cursor = form.data();
        EXPECT_THROW(AutoBuffer().Deserialize(form.data(), form.data() + form.size(), cursor),
                     exception::DeserializationError);
        EXPECT_EQ(cursor, form.data());
    }

    std::uint8_t room[8];
    std::uint8_t* cursor = room;
    // In 32 bits 0xFFFFFFFE + 4 is 2, which would seem to fit into the 8 bytes of room.
    EXPECT_THROW(BufferWrapper(room, 0xFFFFFFFE).Serialize(cursor, std::end(room)), exception::BufferOverflow);
}

TEST(Serialization, WrapsAroundARingFromEveryPosition)
{
    const Bytes form = {3, 0, 0, 0, 'A', 'B', 'C'};
    // A ring of 7 is filled completely by the form, so the cursor ends where it began. Starting
    // near the end also splits the length prefix itself.
    for (const std::size_t ringSize : {7, 8, 11})
    {
        for (std::size_t start = 0; start < ringSize; ++start)
        {
            SCOPED_TRACE(testing::Message() << start << " of " << ringSize);
            // The filler byte reveals any write outside the seven bytes of the form.
            Bytes ring(ringSize, 0xEE);
            Bytes expected = ring;
            for (std::size_t i = 0; i < form.size(); ++i)
                expected[(start + i) % ringSize] = form[i];

            std::uint8_t* writer = &ring[start];
            // This form needs 12 bytes, more than the largest ring. It has to be refused before
            // anything is written, since the ring is compared as a whole afterwards.
            EXPECT_THROW(BufferOf("too long").Serialize(ring.data(), ring.data() + ringSize, writer),
                         exception::BufferOverflow);
            BufferOf("ABC").Serialize(ring.data(), ring.data() + ringSize, writer);
            EXPECT_EQ(ring, expected);
            // A cursor that reaches the end is moved to the beginning, so it never rests one past
            // the last byte.
            EXPECT_EQ(writer, &ring[(start + form.size()) % ringSize]);

            AutoBuffer read = BufferOf("previous");
            const std::uint8_t* reader = &ring[start];
            read.Deserialize(ring.data(), ring.data() + ringSize, reader);
            EXPECT_EQ(TextOf(read), "ABC");
            EXPECT_EQ(reader, writer);
        }
    }
}

TEST(AutoBuffer, AppendingReservesAheadAndReservingIsExact)
{
    // A single byte gets 128 spare bytes, and 2000 bytes get a tenth of their size, 200.
    EXPECT_EQ(BufferOf("x").GetCapacity(), 129u);
    EXPECT_EQ(BufferOf(std::string(2000, 'x')).GetCapacity(), 2200u);

    AutoBuffer buffer(2);
    // Grow returns the position just past the new bytes, so the caller steps back by 5 to fill
    // them.
    std::memcpy(buffer.Grow(5) - 5, "hello", 5);
    EXPECT_EQ(buffer.GetCapacity(), 5u);
    EXPECT_EQ(buffer.Trim(1), 1u);
    EXPECT_THROW(buffer.Trim(5), exception::BoundExceeded);
    // The new size would not fit in 32 bits. The failure must leave the four remaining bytes
    // intact, which the next line confirms.
    EXPECT_THROW(buffer.Grow(0xFFFFFFFF), std::bad_alloc);
    EXPECT_EQ(TextOf(buffer), "hell");
    buffer.Clear();
    EXPECT_EQ(buffer.GetCapacity(), 5u);
}

TEST(AutoBuffer, NoChangeShowsInACopy)
{
    // Copies share one block until one of them changes. Each operation here must first move to a
    // block of its own, even Reserve, which alters no byte, because the other holder still points
    // at the old one.
    static const std::uint8_t form[] = {1, 0, 0, 0, 'z'};
    const std::pair<void (*)(AutoBuffer&), std::string> changes[] = {
        {[](AutoBuffer& buffer) { buffer.Append("d", 1); }, "abcd"},
        {[](AutoBuffer& buffer) { buffer.Grow(1)[-1] = 'e'; }, "abce"},
        {[](AutoBuffer& buffer) { buffer.Trim(1); }, "ab"},
        {[](AutoBuffer& buffer) { buffer.Reserve(1000); }, "abc"},
        {[](AutoBuffer& buffer) { buffer.Clear(); }, ""},
        {[](AutoBuffer& buffer) {
             const std::uint8_t* cursor = form;
             buffer.Deserialize(cursor, std::end(form));
         },
         "z"},
    };
    for (const auto& [change, expected] : changes)
    {
        const AutoBuffer first = BufferOf("abc");
        AutoBuffer copy = first;
        EXPECT_EQ(copy.GetData(), first.GetData());
        change(copy);
        EXPECT_NE(copy.GetData(), first.GetData());
        EXPECT_EQ(TextOf(copy), expected);
        EXPECT_EQ(TextOf(first), "abc");
    }
}

TEST(AutoBuffer, TakesItsOwnBytesAsTheSource)
{
    AutoBuffer buffer = BufferOf("abc");
    std::string expected = "abc";
    for (int doubling = 0; doubling < 16; ++doubling)
    {
        // The source lies in the block that Append may have to replace, so the old block must live
        // until its bytes are copied. Sixteen doublings take 3 bytes to 196608 and force this
        // repeatedly.
        buffer.Append(buffer.GetData(), buffer.GetSize());
        expected += expected;
    }
    EXPECT_TRUE(TextOf(buffer) == expected);

    // The source is again part of the target, this time one byte in, so the ranges overlap.
    buffer = BufferWrapper(buffer.GetData() + 1, 3);
    EXPECT_EQ(TextOf(buffer), "bca");
}

TEST(AutoBuffer, ComparesUnsignedBytesAndThenSizes)
{
    EXPECT_TRUE(BufferOf("AB") < BufferOf("ABC"));
    // As a signed char 0xFF would be -1 and sort before 'B'. The first difference decides here,
    // although the left buffer is longer.
    EXPECT_TRUE(BufferOf("ABC") < BufferOf("A\xFF"));
    EXPECT_FALSE(BufferOf("ab") == BufferOf("AB"));
    // Capacity plays no part in equality, only the bytes in use do.
    EXPECT_TRUE(AutoBuffer() == AutoBuffer(10));
}

} // namespace
} // namespace hv::qar
