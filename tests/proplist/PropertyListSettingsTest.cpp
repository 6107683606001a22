/*
 * Checks the settings text of a property list that has no client and no window. Each test sets a
 * text and compares the text read back with one built here, so the exact form of the XML is fixed
 * too.
 */
#include "main/Text.h"
#include "proplist/PropertyListImpl.h"

namespace
{

std::wstring Settings(const wchar_t* useDisplayNames, int splitState)
{
    return Exact(FormatString(L"<?xml version='1.0' encoding='UTF-16'?><torvpropertylistsettings "
                              L"xmlns='http://www.halvern.example/ORV/TORV/PropertyListUserSettings/1_0' version='1.0'>"
                              L"<UseDisplayNames>%s</UseDisplayNames><SplitState>%d</SplitState>"
                              L"</torvpropertylistsettings>",
                              useDisplayNames, splitState));
}

TEST(PropertyListSettings, EverySplitStateSurvivesARoundTrip)
{
    const ComPtr<IPropertyListImpl> list = CreatePropertyList(nullptr);
    EXPECT_EQ(Exact(list->GetUserSettings()), Settings(L"true", 400));
    // One list goes through all 1001 states, so a rounding loss at any of them shows.
    for (int splitState = 0; splitState <= 1000; ++splitState)
    {
        ASSERT_EQ(list->SetUserSettings(Settings(L"false", splitState).c_str()), S_OK);
        ASSERT_EQ(Exact(list->GetUserSettings()), Settings(L"false", splitState));
    }
}

TEST(PropertyListSettings, OnlyValidSettingsAreTaken)
{
    // Without the namespace and with version 2.0 the root is still accepted.
    const auto inRoot = [](const wchar_t* children) {
        return L"<torvpropertylistsettings version='2.0'>" + String(children) + L"</torvpropertylistsettings>";
    };
    // Leading digits count, so " 250px" gives 250 and "wide" gives 0. Values outside 0 to 1000 and
    // the word "False" leave the defaults, 400 and true. With broken XML the call fails, but the 7
    // read before the break stays. An element outside the expected root is ignored without an
    // error.
    const struct
    {
        String xml;
        HRESULT result;
        const wchar_t* useDisplayNames;
        int splitState;
    } cases[] = {
        {inRoot(L"<SplitState> 250px</SplitState><UseDisplayNames>false</UseDisplayNames>"), S_OK, L"false", 250},
        {inRoot(L"<SplitState>1001</SplitState><UseDisplayNames>False</UseDisplayNames>"), S_OK, L"true", 400},
        {inRoot(L"<SplitState>-1</SplitState>"), S_OK, L"true", 400},
        {inRoot(L"<SplitState>wide</SplitState>"), S_OK, L"true", 0},
        {inRoot(L"<SplitState>7</SplitState><UseDisplayNames>"), E_FAIL, L"true", 7},
        {L"<SplitState>7</SplitState>", S_OK, L"true", 400},
    };
    for (const auto& [xml, result, useDisplayNames, splitState] : cases)
    {
        // A new list for each case, so that what one case sets cannot pass for the default in the
        // next.
        const ComPtr<IPropertyListImpl> list = CreatePropertyList(nullptr);
        EXPECT_EQ(list->SetUserSettings(xml), result) << xml.c_str();
        EXPECT_EQ(Exact(list->GetUserSettings()), Settings(useDisplayNames, splitState)) << xml.c_str();
    }
}

} // namespace
