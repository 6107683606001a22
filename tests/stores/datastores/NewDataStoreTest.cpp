#include "../ListHost.h"

#include "main/Text.h"
#include "resources/stores/Ids.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/PrivateConfiguration.h"
#include "support/Screen.h"

namespace
{

constexpr wchar_t kTitle[] = L"New Data Store";

class NewDataStore : public testing::Test
{
protected:
    DispatchResult New(const std::function<void(HWND)>& use) const
    {
        const ExpectedDialog dialog(kTitle, use);
        return m_host.Dispatch().Call(L"New");
    }

    /// Makes a data store on a server, and leaves the dialog for its parameters with `button`.
    DispatchResult NewOnServer(std::wstring_view name, int button) const
    {
        const ExpectedDialog first(kTitle, [&](HWND) {
            TypeText(name);
            PressKey(VK_TAB);
            PressKey(VK_DOWN);
            PressKey(VK_RETURN);
        });
        const ExpectedDialog second(L"", [&](HWND dialog) {
            EnterServer(dialog, L"south");
            ClickItem(dialog, button);
        });
        return m_host.Dispatch().Call(L"New");
    }

    static std::wstring ComplaintAbout(HWND dialog, std::wstring_view name)
    {
        TypeInto(dialog, IDC_NEW_STORE_NAME, name);
        const ExpectedMessageBox complaint;
        ClickItem(dialog, IDOK);
        EXPECT_EQ(complaint.Caption(), L"Incorrect parameter");
        return complaint.Text();
    }

    PrivateConfiguration m_configuration;
    ListHost m_host{kDataStoreBrowser};
};

TEST_F(NewDataStore, ProposesAFreeNameAndChecksTheInput)
{
    m_configuration.Replace(L"[store_type]\nname = T\n[file_filter]\nextension = t\n"
                            L"[store_definition]\nname = Data store\n[store_definition]\nname = DATA STORE1\n");
    const DispatchResult result = New([](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_NEW_STORE_NAME), L"Data store2");
        EXPECT_EQ(ComplaintAbout(dialog, L"data STORE"), L"An element called data STORE already exists.");
        EXPECT_EQ(ComplaintAbout(dialog, L""), L"Please enter a data store name.");
        EXPECT_EQ(ComplaintAbout(dialog, L"a.b"), L"The specified name a.b contains invalid characters.");
        EXPECT_EQ(ComplaintAbout(dialog, L"a\xDC00"), L"The specified name a\xDC00 contains invalid characters.");
        EXPECT_EQ(ComplaintAbout(dialog, L"a\xFFFE"), L"The specified name a\xFFFE contains invalid characters.");
        EXPECT_EQ(ComplaintAbout(dialog, L"a\xD83D\xDE00"), L"Enter a Importlet name.");
        EXPECT_EQ(ComplaintAbout(dialog, L"a b"), L"Enter a Importlet name.");
        ClickItem(dialog, IDCANCEL);
    });
    EXPECT_TRUE(Succeeded(result));
    EXPECT_FALSE(result.ToObject());
}

TEST_F(NewDataStore, OffersServersOrAllImportletsWithHelpButNoMenu)
{
    New([](HWND dialog) {
        const ListUser importlets(dialog);
        EXPECT_EQ(importlets.Rows(), L"AOP,SQL");
        ClickItem(dialog, IDC_NEW_STORE_SERVERS_ONLY);
        EXPECT_EQ(importlets.Rows(), L"AOP,ATF,CSV,Logger,MODEL,SQL");
        Photograph(L"new-data-store");
        ClickItem(dialog, IDC_NEW_STORE_SERVERS_ONLY);
        EXPECT_EQ(importlets.Rows(), L"AOP,SQL");

        ExpectedMenu none;
        none.MayStayAway();
        RightClick(importlets.LabelOf(L"SQL").Center());
        EXPECT_FALSE(none.Appeared());

        ClickItem(dialog, IDC_NEW_STORE_HELP);
        ClickItem(dialog, IDCANCEL);
    });
    constexpr DISPID kHelpClicked = 13;
    EXPECT_EQ(m_host.TakeEvents(kHelpClicked), L"VEXA_STORAGE_NEW_DIALOG;");
}

TEST_F(NewDataStore, StaysOnlyOnceItHasItsParameters)
{
    const std::wstring before = m_configuration.Names(L"/#store_definition");
    const DispatchResult canceled = NewOnServer(L"Lab", IDCANCEL);
    EXPECT_TRUE(Succeeded(canceled));
    EXPECT_FALSE(canceled.ToObject());
    EXPECT_EQ(m_configuration.Names(L"/#store_definition"), before);

    const DispatchDriver store(NewOnServer(L"Lab", IDOK).ToObject());
    EXPECT_EQ(TextOf(store, L"Type"), L"SQL");
    EXPECT_NE(TextOf(store, L"StoreDefinition").find(L"<server>south</server>"), std::wstring::npos);
    EXPECT_EQ(m_host.Selected(), L"Lab");

    m_host.Dispatch().Put(L"LockUpdate", true);
    NewOnServer(L"Yard", IDOK);
    EXPECT_TRUE(m_host.Rows().ends_with(L",Lab"));
    m_host.Dispatch().Put(L"LockUpdate", false);
    EXPECT_TRUE(m_host.Rows().ends_with(L",Lab,Yard"));
}

TEST_F(NewDataStore, AFailureReachesTheScriptOrTheUser)
{
    const std::wstring message = L"An error has occurred during the creation of a new data store.";
    const auto confirm = [](HWND dialog) { ClickItem(dialog, IDOK); };
    const UniqueKernelHandle held = HoldFile(m_configuration.File());
    EXPECT_TRUE(Raised(New(confirm), 279, message));

    const ExpectedDialog dialog(kTitle, confirm);
    const ExpectedMessageBox report;
    m_host.UseMenu({}, L"New...");
    EXPECT_EQ(report.Text(), message);
}

} // namespace
