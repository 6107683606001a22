/*
 * Checks how CProperties edits and looks up entries in a text of the form key=value;key=value.
 */
#include "browser/model/Properties.h"

#include "main/Text.h"

namespace
{

TEST(SettingsString, SetValueReplacesOrAppends)
{
    struct Case
    {
        const wchar_t* before;
        const wchar_t* key;
        const wchar_t* after;
        const wchar_t* previous;
    };
    // Keys match whole and without regard to case, so b is not found in bb=2, and a replaced entry
    // takes the new spelling. Only the first equals sign divides, so a=x=y holds x=y.
    const Case cases[] = {
        {L"a=1;b=2;c=3", L"b", L"a=1;b=7;c=3", L"2"}, {L"a=1;b=2", L"B", L"a=1;B=7", L"2"},
        {L"a=1;bb=2", L"b", L"a=1;bb=2;b=7", L""},    {L"", L"d", L"d=7", L""},
        {L" a=1; ", L"d", L"a=1;d=7", L""},           {L"a=x=y;", L"a", L"a=7;", L"x=y"},
    };
    for (const auto& [before, key, after, previous] : cases)
    {
        CProperties properties;
        properties.SetText(before);
        EXPECT_EQ(Exact(properties.SetValue(key, L"7")), previous) << before;
        EXPECT_EQ(Exact(properties.GetText()), after);

        String value;
        EXPECT_TRUE(properties.GetValue(key, &value) && value == L"7") << after;
    }
}

TEST(SettingsString, GetValueStopsAtAnEmptyEntry)
{
    // The empty entry between the semicolons ends the search before c, and a failed search leaves
    // the output value alone.
    CProperties properties;
    properties.SetText(L"a=;;c=3");
    String value = L"untouched";
    EXPECT_FALSE(properties.GetValue(L"c", &value));
    EXPECT_EQ(value, L"untouched");
    EXPECT_TRUE(properties.GetValue(L"A", &value));
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(properties.SetText(L""), L"a=;;c=3");
}

} // namespace
