#include "main/Text.h"
#include "module/transfer/MenuPointsIntEx.h"

#include <winkit/DispatchDriver.h>

TEST(MenuPoints, TheMenuShowsWhatTheHostMadeOfTheList)
{
    const auto points = CreateMenuPointsCore();
    EXPECT_FALSE(BuildPopupMenu(*points));
    points->Add(L"Dropped", 3);
    points->Add(L"Copy", 5);

    const DispatchDriver host(MakeObject<CMenuPointsIntEx>(points));
    host.Call(L"Remove", 1);
    for (const int id : {0, 5})
    {
        const DispatchDriver added(host.Call(L"Add", id ? L"Open" : L"Any text", id).ToObject());
        added.Put(L"Enable", false);
        added.Put(L"Check", true);
        EXPECT_EQ(added.Get(L"Check").value.boolVal, VARIANT_TRUE);
    }
    points->AddSeparator();

    const auto menu = BuildPopupMenu(*points);
    ASSERT_EQ(GetMenuItemCount(menu->Handle()), 4);
    EXPECT_EQ(GetMenuState(menu->Handle(), 0, MF_BYPOSITION), 0u);
    EXPECT_EQ(GetMenuState(menu->Handle(), 1, MF_BYPOSITION),
              UINT{MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED});
    EXPECT_EQ(GetMenuState(menu->Handle(), 2, MF_BYPOSITION), UINT{MF_GRAYED | MF_DISABLED | MF_CHECKED});
    // Wine reports every separator grayed, so only its check mark tells the two separators apart.
    EXPECT_EQ(GetMenuState(menu->Handle(), 3, MF_BYPOSITION) & ~UINT{MF_GRAYED | MF_DISABLED}, UINT{MF_SEPARATOR});
    EXPECT_EQ(Exact(points->FindByID(5)->GetText()), L"Copy");
    EXPECT_FALSE(points->FindByID(3));
}

TEST(MenuPoints, ANumberOutsideTheListIsReportedAsItWasPassed)
{
    const auto points = CreateMenuPointsCore();
    points->AddSeparator();
    const DispatchDriver host(MakeObject<CMenuPointsIntEx>(points));

    for (const wchar_t* member : {L"Item", L"Remove"})
    {
        for (const long index : {0L, 2L, -1L, LONG_MIN})
        {
            const DispatchResult result = host.Call(member, index);
            EXPECT_EQ(result.code, 215);
            EXPECT_EQ(result.description,
                      FormatString(L"The index %ld does not correspond to an element of the collection.", index));
        }
    }
}

TEST(MenuPoints, ATagOutlivesTheVariableThatItCameFrom)
{
    const auto point = MakeObject<CMenuPointIntEx>(CreateMenuPointsCore()->Add(L"Open", 1));
    {
        Variant variable(L"tag");
        VARIANT reference{};
        reference.vt = VT_BYREF | VT_VARIANT;
        reference.pvarVal = &variable;
        ASSERT_EQ(point->put_Tag(reference), S_OK);
    }
    EXPECT_EQ(Exact(DispatchDriver(point).Get(L"Tag").ToText()), L"tag");
}

TEST(MenuPoints, AnEnumeratorOutlivesItsListAndItsItems)
{
    auto points = CreateMenuPointsCore();
    for (const int id : {1, 2, 3})
        points->Add(L"Entry", id);
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(MakeObject<CMenuPointsIntEx>(points)->get__NewEnum(unknown.put()), S_OK);
    points->RemoveAll();
    points.reset();

    const auto walk = Query<IEnumVARIANT>(unknown);
    EXPECT_EQ(walk->Skip(1), S_OK);
    ComPtr<IEnumVARIANT> copy;
    ASSERT_EQ(walk->Clone(copy.put()), S_OK);
    EXPECT_EQ(walk->Skip(ULONG_MAX), S_FALSE);

    Variant items[5];
    ULONG fetched = 0;
    EXPECT_EQ(copy->Next(5, items, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 2u);
    EXPECT_EQ(DispatchDriver(items[1].pdispVal).Get(L"ID").ToLong(), 3);
}
