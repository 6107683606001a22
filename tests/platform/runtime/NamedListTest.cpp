/*
 * Makes 2000 pseudo-random changes to a NamedList and to a plain vector side by side, and after
 * each one compares the count and one random element, read both by index and by name. The fixed
 * seed makes a failure repeat at the same step.
 */
#include "main/Text.h"

#include <runtime/NamedList.h>

#include <random>

TEST(NamedList, AgreesWithAVectorThroughAnyChanges)
{
    const auto nameOf = [](int value) { return FormatString(L"n%d", value); };
    hv::orv::com::NamedList<int> list;
    std::vector<int> expected;
    std::mt19937 random(1);
    const auto anyIndex = [&] { return static_cast<long>(random() % expected.size()); };

    for (int step = 0; step < 2000; ++step)
    {
        // With fewer than two elements it appends, so anyIndex never divides by zero and a removal
        // leaves something to probe.
        const unsigned choice = expected.size() < 2 ? 0 : random() % 6;
        if (choice < 3)
        {
            ASSERT_TRUE(list.Append(nameOf(step), step));
            expected.push_back(step);
        }
        else if (const long index = anyIndex(); choice < 5)
        {
            ASSERT_EQ(choice == 3 ? list.Remove(index) : list.Remove(nameOf(expected[index])), expected[index]);
            expected.erase(expected.begin() + index);
        }
        else
        {
            const long other = anyIndex();
            list.Swap(index, other);
            std::swap(expected[index], expected[other]);
        }

        const long probe = anyIndex();
        ASSERT_EQ(list.Count(), std::ssize(expected));
        ASSERT_EQ(list.At(probe), expected[probe]);
        ASSERT_EQ(list.At(nameOf(expected[probe])), expected[probe]);
    }
}
