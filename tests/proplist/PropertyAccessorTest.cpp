/*
 * Checks the rows that an accessor makes of an instance or an element: their names, value texts,
 * captions and sort order. Most tests build a fake element, read its names once through Shown,
 * sort, and compare the names joined into one string. The element stays reachable in some tests,
 * which change its properties behind the accessor's back and read again.
 */
#include "proplist/PropertyAccessor.h"
#include "FakeElement.h"
#include "main/Text.h"
#include "support/Stores.h"

#include <cmath>
#include <random>

namespace
{

// Joins the names with single spaces. The count is asked for again before each row, so the loop
// follows a list whose length changes while it is read.
std::wstring Names(IPropertyAccessor& rows, bool useDisplayNames = false)
{
    std::wstring names;
    for (int row = 0; row < rows.GetCount(); ++row)
        names.append(row == 0 ? L"" : L" ").append(rows.GetName(row, useDisplayNames).view());
    return names;
}

/// As the grid has it once it has been painted.
ComPtr<IPropertyAccessor> Shown(const ComPtr<FakeElement>& element)
{
    const ComPtr<IPropertyAccessor> rows = CreateElementPropertyAccessor(element.get(), nullptr);
    // The result is dropped; the call is there to read the count and the names once before a test
    // sorts or changes anything.
    Names(*rows);
    return rows;
}

TEST(PropertyAccessor, AnInstanceShowsItsListedAttributesUnderTheirOwnNames)
{
    const ComPtr<IPropertyAccessor> rows =
        CreateInstancePropertyAccessor(InstanceObject(OpenSampleStore(), L"Test", 1).get());
    // Display names are asked for, yet the attributes' own names come back.
    EXPECT_EQ(Names(*rows, true), L"id name description engineer order_number priority released");
    EXPECT_EQ(Exact(rows->GetValueText(3)), L"Ines Müller");
    EXPECT_EQ(Exact(rows->GetValueText(6)), L"03/13/2024 16:30:00");
    EXPECT_EQ(Exact(rows->GetObjectCaption()), L"Brake fade");
    EXPECT_EQ(Exact(rows->GetTypeCaption(true)), L"Test");
    EXPECT_FALSE(rows->GetElement());
}

TEST(PropertyAccessor, AnElementsCaptionsFallBackOnItsInstance)
{
    const ComPtr<FakeElement> element = MakePump();
    // With a null name get_Name fails, so the caption has to come from elsewhere: it is empty
    // without an instance, and the instance's name with one.
    element->name = nullptr;
    EXPECT_EQ(Exact(Shown(element)->GetTypeCaption(true)), L"Device");
    EXPECT_EQ(Exact(Shown(element)->GetObjectCaption()), L"");

    const ComPtr<IPropertyAccessor> rows =
        CreateElementPropertyAccessor(element.get(), InstanceObject(OpenSampleStore(), L"ChannelGroup", 1).get());
    EXPECT_EQ(Exact(rows->GetObjectCaption()), L"Vehicle");
    EXPECT_EQ(Exact(rows->GetTypeCaption(false)), L"ChannelGroup");
    EXPECT_EQ(Exact(rows->GetTypeCaption(true)), L"Channel group");
    EXPECT_EQ(Names(*rows), L"b a C");
}

TEST(PropertyAccessor, WhatCannotBeReadSaysSo)
{
    // Neither name nor value is set, so each getter of this one property fails.
    const ComPtr<IPropertyAccessor> rows = Shown(MakeElement({{nullptr, std::nullopt}}));
    EXPECT_EQ(Names(*rows, false), L"Unexpected error: IProperty.Name didn't work.");
    EXPECT_EQ(Names(*rows, true), L"Unexpected error: IProperty.DisplayName didn't work.");
    EXPECT_EQ(Exact(rows->GetValueText(0)), L"NOVALUE");
    // Row 1 lies past the single row and reads like a value that cannot be read.
    EXPECT_EQ(Exact(rows->GetValueText(1)), L"NOVALUE");
}

TEST(PropertyAccessor, NamesSortIgnoringCaseInTheFormThatIsShown)
{
    const ComPtr<IPropertyAccessor> rows = Shown(MakePump());
    rows->SortByName(true, false);
    EXPECT_EQ(Names(*rows), L"a b C");
    rows->SortByName(false, false);
    EXPECT_EQ(Names(*rows), L"C b a");
    // By display name b is Y, a is Z and C is X, so descending gives Z Y X, which is the row order
    // a b C.
    rows->SortByName(false, true);
    EXPECT_EQ(Names(*rows, true), L"Z Y X");
}

TEST(PropertyAccessor, ValuesSortByTheirTypeAndEqualOnesSwapWhenDescending)
{
    const ComPtr<IPropertyAccessor> rows = Shown(MakeElement({{L"text9", Variant(L"9")},
                                                              {L"ten", Variant(10)},
                                                              {L"nan", Variant(std::nan(""))},
                                                              {L"b", Variant(L"b")},
                                                              {L"text10", Variant(L"10")},
                                                              {L"B", Variant(L"B")},
                                                              {L"unreadable", std::nullopt},
                                                              {L"nine", Variant(9.5)},
                                                              {L"minus", Variant(short{-1})}}));
    // Numbers come first and compare across types, with the unreadable value between -1 and 9.5.
    // Texts follow and compare as texts, so "10" precedes "9". NaN comes last. The texts b and B
    // are equal without case and keep their given order.
    rows->SortByValue(true);
    EXPECT_EQ(Names(*rows), L"minus unreadable nine ten text10 text9 b B nan");
    // The exact reverse of the ascending order, including the equal pair: b B becomes B b.
    rows->SortByValue(false);
    EXPECT_EQ(Names(*rows), L"nan B b text9 text10 ten nine unreadable minus");
}

TEST(PropertyAccessor, TimeObjectsSortByTheirTime)
{
    const ComPtr<IRuntimeStore> store = OpenSampleStore();
    const auto startOf = [&](int measurement) {
        constexpr int kStartedRow = 4;
        Variant value;
        CreateInstancePropertyAccessor(InstanceObject(store, L"Measurement", measurement).get())
            ->GetValue(value.put(), kStartedRow);
        // The start time has to arrive as an object, or the sort below would not test the
        // comparison of time objects.
        EXPECT_EQ(value.vt, VT_DISPATCH);
        return value;
    };
    // The later time is listed first, so an accessor that leaves the order alone fails.
    const ComPtr<IPropertyAccessor> rows = Shown(MakeElement({{L"late", startOf(2)}, {L"early", startOf(1)}}));
    rows->SortByValue(true);
    EXPECT_EQ(Names(*rows), L"early late");
}

TEST(PropertyAccessor, ManyValuesOfMixedTypesStillSortTheirNumbers)
{
    Variant null;
    null.vt = VT_NULL;
    // Values that have no natural order among numbers. Mixed in at random, they would upset a
    // comparison that is not consistent across types.
    const Variant others[] = {null, Variant(L"x"), Variant(MakePump()->GetIDispatch()), Variant(std::nan(""))};
    // Seeded by default, so each run sees the same sequence and a failure can be repeated.
    std::minstd_rand random;
    const ComPtr<FakeElement> element = MakeElement({});
    // Odd positions get a number from 0 to 999 and even ones a value from the list above, which
    // makes 250 numbers out of 500.
    for (int index = 0; index < 500; ++index)
        element->properties.push_back({L"p", index % 2 ? Variant(long(random() % 1000)) : others[random() % 4]});

    const ComPtr<IPropertyAccessor> rows = Shown(element);
    rows->SortByValue(true);
    std::vector<long> numbers;
    for (int row = 0; row < rows->GetCount(); ++row)
    {
        // Rows that hold something else are skipped: the check is on the order of the numbers
        // among themselves, wherever the others end up.
        if (Variant value; SUCCEEDED(rows->GetValue(value.put(), row)) && value.vt == VT_I4)
            numbers.push_back(value.lVal);
    }
    EXPECT_EQ(numbers.size(), 250u);
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
}

TEST(PropertyAccessor, ANewPropertyComesLastAndALostOneEndsTheSort)
{
    const ComPtr<FakeElement> element = MakePump();
    const ComPtr<IPropertyAccessor> rows = Shown(element);
    rows->SortByName(false, false);
    // Sorted in descending order, z would come first. It is expected last, because a new property
    // is appended and not sorted in.
    element->properties.push_back({L"z", Variant(1)});
    EXPECT_EQ(Names(*rows), L"C b a z");

    // Drops C and z. By descending value a (30) would precede b (10), but the expected order is
    // the element's own, b a, since the loss has ended the sort.
    element->properties.resize(2);
    rows->SortByValue(false);
    EXPECT_EQ(Names(*rows), L"b a");
}

} // namespace
