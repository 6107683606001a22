/*
 * Checks an array that holds elements of a single type chosen at run time, and that may own its
 * storage or borrow it. Contents are replaced in one step by Set or an assignment, or in two:
 * Allocate hands out room to fill, and Commit or Abort ends the change. Between those two calls
 * the array looks empty and refuses other changes. ArrayOf builds the expected arrays, and
 * ThrownBy turns a thrown code into a value that can be compared.
 */
#include "base/valuearray/ValueArray.h"

#include "main/Text.h"

#include <climits>
#include <cmath>

using namespace DataCache;

namespace
{

// Release does not delete, so an instance can live on the stack. The count starts at 1 and only
// falls, so 0 proves exactly one release.
struct Instance final : IInstanceValue
{
    Instance(int kind, const wchar_t* key) : kind(kind), key(key) {}

    unsigned long Release() noexcept override { return --references; }
    int GetKindNumber() const override { return kind; }
    String GetKeyText() const override { return key; }

    int kind;
    String key;
    unsigned long references = 1;
};

template <class T>
ValueArray ArrayOf(std::initializer_list<T> values)
{
    // The values must be copied here, because the list's own storage ends with the caller's
    // expression while the array lives on.
    return ValueArray(kValueTypeOf<T>, static_cast<int>(values.size()), values.begin());
}

template <class Action>
cErrCodeDa ThrownBy(Action action)
{
    try
    {
        action();
        return eOkDa;
    }
    catch (cErrCodeDa code)
    {
        return code;
    }
}

void ExpectEmpty(const ValueArray& array, cValTypDa type = eNoTypeDa)
{
    EXPECT_EQ(array.GetType(), type);
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetData(), nullptr);
}

TEST(ValueArray, LooksEmptyAndRefusesChangesUntilCommitted)
{
    ValueArray array = ArrayOf({1.0});
    ValueArray other = ArrayOf({7});
    auto* const room = static_cast<String*>(array.Allocate(eStringDa, 2));
    ASSERT_TRUE(room);
    room[1] = L"second";

    // While the change is open, assignments and Clear are ignored silently, functions with a
    // result to check return false or null, and the others throw eBusyDa.
    array = 5;
    array = other;
    array = ValueArray();
    array.Clear();
    EXPECT_FALSE(array.Allocate(eI32Da, 1));
    EXPECT_FALSE(array.Detach());
    EXPECT_FALSE(array.Attach(eI32Da, 0, nullptr));
    EXPECT_EQ(ThrownBy([&] { array.Truncate(1); }), eBusyDa);
    EXPECT_EQ(ThrownBy([&] { array.WriteAt(0, other); }), eBusyDa);
    EXPECT_EQ(ThrownBy([&] { array.GetRange(0, 1, other); }), eBusyDa);
    ExpectEmpty(array);
    ExpectEmpty(ValueArray(array));
    ExpectEmpty(other = array);

    // Asking for 5 of the 2 allocated elements commits 2. The Abort after it finds no open change
    // and does nothing.
    array.Commit(5);
    EXPECT_EQ(array, ArrayOf<String>({L"", L"second"}));
    array.Abort();
    array.Truncate(1);
    EXPECT_EQ(array, ArrayOf<String>({L""}));

    // Abort drops the old contents too, not just the new room.
    ASSERT_TRUE(array.Allocate(eTimeDa, 3));
    array.Abort();
    ExpectEmpty(array);
    EXPECT_EQ(array = 5, ArrayOf({5}));
}

TEST(ValueArray, AFailedAllocationChangesNothing)
{
    ValueArray array = ArrayOf({1, 2});
    EXPECT_FALSE(array.Allocate(eI32Da, 0));
    EXPECT_FALSE(array.Allocate(eBlobDa, 1));
    if constexpr (sizeof(void*) == sizeof(std::int32_t))
    {
        // The size in bytes would wrap around to 16.
        EXPECT_FALSE(array.Allocate(eTimeDa, 0x10000001));
    }
    EXPECT_EQ(array, ArrayOf({1, 2}));
}

TEST(ValueArray, SetCopiesOrEmpties)
{
    ValueArray array = ArrayOf<String>({L"a", L"b", L"c"});
    // The source lies inside the array itself, so it must be copied before the old elements go.
    array.Set(eStringDa, array.GetElementAddress(1), 2);
    EXPECT_EQ(array, ArrayOf<String>({L"b", L"c"}));

    const std::int32_t number = 1;
    // A refused type such as eBlobDa leaves the array alone, null data empties it and drops the
    // type, and a count of 0 with data keeps the type.
    array.Set(eBlobDa, &number, 1);
    EXPECT_EQ(array.GetCount(), 2);
    array.Set(eI32Da, nullptr, 3);
    ExpectEmpty(array);
    array.Set(0, &number);
    ExpectEmpty(ValueArray(array), eI32Da);
    array.Set(eNoTypeDa, &number, 1);
    ExpectEmpty(array);

    EXPECT_EQ(Exact((array = "narrow").GetString()), L"narrow");
    EXPECT_EQ(Exact((array = static_cast<const wchar_t*>(nullptr)).GetString()), L"");
    EXPECT_EQ((array = TimeStamp("2007")).GetTime(), TimeStamp("2007"));
}

TEST(ValueArray, FreesOnlyStorageThatItOwns)
{
    String borrowed[] = {L"kept"};
    ValueArray array;
    // The storage is borrowed, so Detach has nothing to give up and returns false, and the
    // assignment leaves the borrowed string as it was.
    EXPECT_TRUE(array.Attach(eStringDa, 1, borrowed));
    EXPECT_FALSE(array.Detach());
    array = L"own";
    EXPECT_EQ(Exact(borrowed[0]), L"kept");

    void* const storage = array.GetData();
    EXPECT_TRUE(array.Detach());
    array.Clear();
    // Ownership passes to the adopter, which uses the very same storage and frees it. With false
    // instead of true, the constructor below makes a copy.
    const ValueArray adopter(eStringDa, 1, storage, true);
    EXPECT_EQ(adopter.GetData(), storage);
    EXPECT_EQ(Exact(adopter.GetString()), L"own");
    EXPECT_NE(ValueArray(eStringDa, 1, storage, false).GetData(), storage);
}

TEST(ValueArray, ReleasesInstancesOnlyOnRequest)
{
    Instance instance(1, L"key");
    ValueArray array;
    EXPECT_EQ((array = &instance).GetInstance(), &instance);
    array = ArrayOf<IInstanceValue*>({nullptr, &instance});
    EXPECT_EQ(instance.references, 1u);

    array.ReleaseAndClear();
    EXPECT_EQ(instance.references, 0u);
    ExpectEmpty(array);
}

TEST(ValueArray, NumbersKeepTheirLowBits)
{
    EXPECT_EQ(ArrayOf({0, 300}).GetNumber<std::uint8_t>(1), 44);
    EXPECT_EQ(ArrayOf({-1}).GetNumber<std::int64_t>(), -1);
    EXPECT_EQ(ArrayOf({UINT32_MAX}).GetNumber<std::int64_t>(), 4294967295);
    // A uint64 at or above 2^63 is the number it is; only its low bits are taken as they are.
    EXPECT_EQ(ArrayOf({UINT64_MAX}).GetNumber<double>(), 18446744073709551616.0);
    EXPECT_EQ(ArrayOf({std::uint64_t{1} << 63}).GetNumber<float>(), 9223372036854775808.0f);
    EXPECT_EQ(ArrayOf({UINT64_MAX}).GetNumber<std::int64_t>(), -1);
    EXPECT_EQ(ArrayOf({UINT64_MAX}).GetNumber<std::int16_t>(), -1);
    EXPECT_EQ(ArrayOf<std::int8_t>({-1}).GetNumber<std::uint16_t>(), 65535);
    EXPECT_EQ(ArrayOf({-1.9}).GetNumber<std::int32_t>(), -1);
    // 2^32 + 5 keeps its low 32 bits, 5. 1e300 is a multiple of 2^32, so its low bits are 0.
    EXPECT_EQ(ArrayOf({0x1p32 + 5}).GetNumber<std::int32_t>(), 5);
    EXPECT_EQ(ArrayOf({1e300}).GetNumber<std::int32_t>(), 0);
}

TEST(ValueArray, GettersTellWhatIsWrong)
{
    const ValueArray times = ArrayOf({TimeStamp()});
    EXPECT_EQ(ThrownBy([] { ValueArray().GetString(); }), eTypeMismatchDa);
    EXPECT_EQ(ThrownBy([] { ValueArray().GetNumber<double>(); }), eIndexDa);
    EXPECT_EQ(ThrownBy([] { ValueArray().GetElementAddress(0); }), eBadValueDa);
    // The type is checked before the index, so 5 is not reported as out of range.
    EXPECT_EQ(ThrownBy([&] { times.GetString(5); }), eTypeMismatchDa);
    EXPECT_EQ(ThrownBy([&] { times.GetNumber<double>(); }), eTypeMismatchDa);
    EXPECT_EQ(ThrownBy([&] { times.GetTime(1); }), eIndexDa);
    EXPECT_EQ(ThrownBy([&] { times.GetTime(-1); }), eIndexDa);

    const ValueArray withoutData(eStringDa, 1, nullptr, true);
    EXPECT_EQ(ThrownBy([&] { withoutData.GetString(); }), eNoValueDa);
    EXPECT_EQ(ThrownBy([&] { withoutData.GetNumber<double>(); }), eNoDataDa);
}

TEST(ValueArray, CopiesRangesOut)
{
    ValueArray array = ArrayOf<String>({L"a", L"b", L"c"});
    ValueArray range = ArrayOf({1});
    // INT_MAX is cut to the 2 elements left; adding it to the start would overflow. A start equal
    // to the count is allowed and gives an empty range.
    array.GetRange(1, INT_MAX, range);
    EXPECT_EQ(range, ArrayOf<String>({L"b", L"c"}));
    array.GetRange(3, 1, range);
    ExpectEmpty(range);
    EXPECT_EQ(ThrownBy([&] { array.GetRange(4, 1, range); }), eIndexDa);
    EXPECT_EQ(ThrownBy([&] { array.GetRange(0, 1, array); }), eBusyDa);
}

TEST(ValueArray, WritesInPlaceOrGrows)
{
    ValueArray array;
    EXPECT_EQ(ThrownBy([&] { array.WriteAt(1, ArrayOf({1})); }), eIndexDa);
    array.WriteAt(0, ArrayOf<String>({L"a", L"b", L"c"}));

    const void* const storage = array.GetData();
    array.WriteAt(1, ArrayOf<String>({L"x", L"y"}));
    array.WriteAt(3, ValueArray());
    EXPECT_EQ(array.GetData(), storage);
    // Position 2 plus 2 elements needs room for 4, one more than there are, so the array grows.
    array.WriteAt(2, ArrayOf<String>({L"p", L"q"}));
    EXPECT_EQ(array, ArrayOf<String>({L"a", L"x", L"p", L"q"}));

    EXPECT_EQ(ThrownBy([&] { array.WriteAt(0, ArrayOf({1})); }), eTypeMismatchDa);
    EXPECT_EQ(ThrownBy([&] { array.WriteAt(0, array); }), eBusyDa);
}

TEST(ValueArray, ComparesByTheRulesOfEachType)
{
    EXPECT_NE(ArrayOf({1, 2}), ArrayOf({1, 3}));
    EXPECT_NE(ArrayOf({1}), ArrayOf({1u}));
    EXPECT_NE(ArrayOf<float>({}), ArrayOf<double>({}));
    EXPECT_NE(ArrayOf<String>({L"a"}), ArrayOf<String>({L"A"}));

    // One step between neighbouring doubles, 2^-52 at 1.0, still counts as equal; two steps do
    // not. NaN equals NaN here, unlike with ==, and infinity needs more than a test of the
    // difference, since infinity minus itself is NaN.
    EXPECT_EQ(ArrayOf({1.0, std::nan(""), HUGE_VAL}), ArrayOf({1.0 + 0x1p-52, std::nan(""), HUGE_VAL}));
    EXPECT_EQ(ArrayOf({1.0f}), ArrayOf({1.0f + 0x1p-23f}));
    EXPECT_NE(ArrayOf({1.0}), ArrayOf({1.0 + 0x1p-51}));
    EXPECT_NE(ArrayOf({0.0}), ArrayOf({-0.0}));

    // Instances are compared by kind and key text, not by address, and case counts in the key.
    Instance first(1, L"key"), twin(1, L"key"), otherKind(2, L"key"), otherKey(1, L"KEY");
    const auto arrayOf = [](IInstanceValue* instance) { return ArrayOf({instance}); };
    EXPECT_EQ(arrayOf(&first), arrayOf(&twin));
    EXPECT_EQ(arrayOf(nullptr), arrayOf(nullptr));
    for (Instance* other : {&otherKind, &otherKey, static_cast<Instance*>(nullptr)})
        EXPECT_NE(arrayOf(&first), arrayOf(other));
}

} // namespace
