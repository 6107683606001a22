#include "../ListHost.h"

#include "main/Text.h"
#include "stores/importlets/ImportletManagerInterface.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/PrivateConfiguration.h"
#include "support/Screen.h"

namespace
{

constexpr int kUserExtensionsField = 1005;
constexpr int kDisplayModeList = 1002;

class ImportletManager : public testing::Test
{
protected:
    DispatchDriver New(std::wstring_view name) const
    {
        const ExpectedDialog dialog(L"New Importlet", [&](HWND window) { EnterImportlet(window, name); });
        return DispatchDriver(m_host.Dispatch().Call(L"New").ToObject());
    }

    PrivateConfiguration m_configuration;
    ListHost m_host{kImportletManager};
};

TEST_F(ImportletManager, ShowsEveryStoreTypeButTheSystemsOwn)
{
    Photograph(L"importlets");
    EXPECT_EQ(m_host.Rows(0), L"AOP,ATF,CSV,Logger,MODEL,SQL");
    EXPECT_EQ(m_host.Rows(1), L"C++,C++,VBS,VBCrypt,C++,C++");
    EXPECT_EQ(m_host.Rows(2), L",*.atf; *.atfx,*.csv; *.txt,*.log,*.store,");
    EXPECT_EQ(m_host.ImageOf(L"ATF"), 0);
    EXPECT_GT(m_host.ImageOf(L"CSV"), 0);

    const HIMAGELIST images = ListView_GetImageList(m_host.List(), LVSIL_SMALL);
    m_host.Dispatch().Call(L"Refresh");
    EXPECT_EQ(ImageList_GetImageCount(images), 5);
}

TEST_F(ImportletManager, ElementsTellTheirProperties)
{
    const DispatchDriver csv = m_host.Element(L"csv");
    EXPECT_EQ(TextOf(csv, L"Name") + TextOf(csv, L"Type") + TextOf(csv, L"Model"), L"CSVVBSKDX_1_0");
    EXPECT_EQ(TextOf(csv, L"Version"), L"1.0");
    EXPECT_EQ(TextOf(csv, L"Extensions"), L"*.csv; *.txt");
    EXPECT_NE(TextOf(csv, L"Parameters").find(L"<easypluginname>CSV<"), std::wstring::npos);
    EXPECT_EQ(csv.Get(L"ProgramFileName").ToText(), m_configuration.Path(L"Importlets\\CSV\\CSV.vbs"));
    EXPECT_FALSE(csv.Get(L"ReadOnly").ToBool());

    EXPECT_TRUE(m_host.Element(L"MODEL").Get(L"ReadOnly").ToBool());

    ASSERT_TRUE(DeleteFileW(m_host.Element(L"Logger").Get(L"ProgramFileName").ToText().c_str()));
    m_host.Dispatch().Call(L"Refresh");
    EXPECT_EQ(TextOf(m_host.Element(L"Logger"), L"ProgramFileName"), L"");
}

TEST_F(ImportletManager, DisplayModesChooseTheRows)
{
    const std::pair<long, const wchar_t*> cases[] = {
        {eDisplayServer, L"AOP,SQL"},
        {eDisplayFile, L"ATF,CSV,Logger,MODEL,SQL"},
        {eDisplayKDXisch, L"CSV,Logger,MODEL"},
        {3, L"CSV,Logger,MODEL"},
        {eDisplayAll, L"AOP,ATF,CSV,Logger,MODEL,SQL"},
    };
    for (const auto& [mode, rows] : cases)
    {
        m_host.Dispatch().Put(L"DisplayMode", mode);
        EXPECT_EQ(m_host.Dispatch().Get(L"DisplayMode").ToLong(), mode);
        EXPECT_EQ(m_host.Rows(), rows);
        EXPECT_EQ(m_host.Elements().Get(L"Count").ToLong(), 6);
    }
}

TEST_F(ImportletManager, PersistsADisplayModeThatExists)
{
    for (const auto& [saved, loaded] : {std::pair(4, 4), std::pair(3, 0), std::pair(7, 0)})
    {
        m_host.Dispatch().Put(L"DisplayMode", saved);
        ComPtr<IStream> stream;
        ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()), S_OK);
        ASSERT_EQ(m_host.As<IPersistStreamInit>()->Save(stream.get(), TRUE), S_OK);
        stream->Seek({}, STREAM_SEEK_SET, nullptr);

        const ComPtr<IUnknown> control = NewControl(kImportletManager);
        ASSERT_EQ(Query<IPersistStreamInit>(control)->Load(stream.get()), S_OK);
        const ListHost host(control);
        EXPECT_EQ(host.Dispatch().Get(L"DisplayMode").ToLong(), loaded);
        EXPECT_EQ(host.Rows().starts_with(L"AOP"), loaded == eDisplayAll);
    }
}

TEST_F(ImportletManager, ThePropertyPageSetsTheDisplayMode)
{
    m_host.Dispatch().Put(L"DisplayMode", eDisplayFile);
    for (const auto& [shown, key, mode] : {std::tuple(L"FileBasedPlugins", VK_DOWN, eDisplayKDXisch),
                                           std::tuple(L"KDXischPlugins", VK_HOME, eDisplayAll)})
    {
        const ExpectedDialog frame(L"", [&](HWND dialog) {
            const HWND page = FindWindowExW(PropSheet_GetCurrentPageHwnd(dialog), nullptr, WC_DIALOG, nullptr);
            EXPECT_EQ(ItemText(page, kDisplayModeList), shown);
            Photograph(L"importlets-page");
            SetFocus(GetDlgItem(page, kDisplayModeList));
            PressKey(key);
            ClickItem(dialog, IDOK);
        });
        m_host.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, m_host.Handle(), nullptr);
        EXPECT_EQ(m_host.Dispatch().Get(L"DisplayMode").ToLong(), mode);
    }
}

TEST_F(ImportletManager, TheMenuOffersWhatTheImportletAllows)
{
    EXPECT_EQ(m_host.UseMenu(L"CSV"), L"New...,Remove,Export...,Export encrypted...,Properties...");
    EXPECT_EQ(m_host.UseMenu(L"Logger"), L"New...,Remove,Properties...");
    EXPECT_EQ(m_host.UseMenu(L"MODEL"), L"New...,Properties...");
    EXPECT_EQ(m_host.UseMenu(L"AOP"), L"New...,Remove");
}

TEST_F(ImportletManager, RemovalWarnsOfDataStoresAndTellsTheSearchProduct)
{
    const ExpectedMessageBox question(IDOK);
    m_host.UseMenu(L"CSV", L"Remove");
    EXPECT_EQ(question.Text(), L"If you remove a Importlet you lose all the associated data stores. "
                               L"Do you really want to remove the CSV Importlet?");
    EXPECT_EQ(m_configuration.Names(L"/#store_definition(name='Brake trials')"), L"");
    EXPECT_EQ(m_configuration.Root()->FindNode(L"/#store_type(name='IndexService')")->GetText(L"indexedextensions"),
              L"atf;atfx;log;store");
    EXPECT_FALSE(GetModuleHandleW(L"torvApi.dll"));
}

TEST_F(ImportletManager, PropertiesOpenTheDialogOfTheImportletsKind)
{
    const auto edit = [&](const wchar_t* name) {
        return m_host.Dispatch().Call(L"EditProperties", m_host.Element(name).get());
    };
    {
        const ExpectedDialog dialog(L"Properties (ATF)", [](HWND window) {
            TypeInto(window, kUserExtensionsField, L"*.xyz");
            ClickItem(window, IDOK);
        });
        EXPECT_EQ(edit(L"ATF").ToLong(), 1);
        EXPECT_EQ(m_host.Selected(), L"ATF");
        EXPECT_NE(m_host.Rows(2).find(L"*.atf; *.atfx; *.xyz"), std::wstring::npos);
    }
    {
        constexpr int kEditScriptButton = 3;
        constexpr DISPID kEditScript = 14;
        const ExpectedDialog dialog(L"Properties (CSV)", [](HWND window) {
            ClickItem(window, kEditScriptButton);
            ClickItem(window, IDCANCEL);
        });
        EXPECT_EQ(edit(L"CSV").ToLong(), 0);
        EXPECT_TRUE(m_host.TakeEvents(kEditScript).starts_with(TextOf(m_host.Element(L"CSV"), L"ProgramFileName")));
    }
    {
        // The extensions in the form in which the other kind's dialog takes them, or the dialog stays.
        const ExpectedDialog dialog(L"Properties (CSV)", [](HWND window) {
            constexpr int kExtensionsField = 402;
            constexpr int kProblemText = 404;
            const HWND form = FormWithItem(window, kExtensionsField);
            PressKey('F', {VK_MENU});
            PressKey(VK_DELETE);
            TypeText(L"csv;tsv");
            PressKey(VK_RETURN);
            EXPECT_EQ(ItemText(form, kProblemText), L"Incorrect format in the extension string. Enter the extensions "
                                                    L"of the files that the Importlet reads, such as *.dat; *.txt");
            EXPECT_EQ(ItemText(form, kExtensionsField), L"csv;tsv");
            Photograph(L"importlet-csv-extensions");
            ClickItem(window, IDCANCEL);
        });
        m_host.UseMenu(L"CSV", L"Properties...");
        EXPECT_EQ(m_host.Rows(2), L",*.atf; *.atfx; *.xyz,*.csv; *.txt,*.log,*.store,");
    }
    EXPECT_TRUE(Raised(edit(L"AOP"), 286, L"The properties of this Importlet cannot be edited."));

    long confirmed = 0;
    EXPECT_EQ(m_host.As<IORVImportletManager>()->EditProperties(nullptr, &confirmed), E_INVALIDARG);
    EXPECT_EQ(m_host.As<IORVImportletManager>()->EditProperties(nullptr, nullptr), E_POINTER);
}

TEST_F(ImportletManager, ANewImportletIsListedUnlessTheModeOrTheLockForbidsIt)
{
    {
        const ExpectedDialog dialog(L"New Importlet", [](HWND window) { ClickItem(window, IDCANCEL); });
        const DispatchResult result = m_host.Dispatch().Call(L"New");
        EXPECT_TRUE(Succeeded(result));
        EXPECT_FALSE(result.ToObject());
    }
    EXPECT_EQ(TextOf(New(L"Bus"), L"Extensions"), L"*.new");
    EXPECT_EQ(m_host.Rows(), L"AOP,ATF,Bus,CSV,Logger,MODEL,SQL");
    EXPECT_EQ(m_host.Selected(), L"Bus");

    m_host.Dispatch().Put(L"DisplayMode", eDisplayServer);
    EXPECT_FALSE(New(L"Can").Get(L"Visible").ToBool());
    EXPECT_EQ(m_host.Rows(), L"AOP,SQL");

    m_host.Dispatch().Put(L"DisplayMode", eDisplayKDXisch);
    m_host.Dispatch().Put(L"LockUpdate", true);
    New(L"Dat");
    EXPECT_EQ(m_host.Rows(), L"Bus,Can,CSV,Logger,MODEL");
    m_host.Dispatch().Put(L"LockUpdate", false);
    EXPECT_EQ(m_host.Rows(), L"Bus,Can,CSV,Dat,Logger,MODEL");
}

TEST_F(ImportletManager, HandsOutItsImplementation)
{
    const auto manager = m_host.As<IImportletManagerImpl>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(Query<IUnknown>(manager), m_host.Control());

    const auto width = [&](int column) { return ListView_GetColumnWidth(m_host.List(), column); };
    const int both = width(0) + width(2);
    EXPECT_FALSE(manager->SetColumnWidth(0, 50));
    EXPECT_FALSE(manager->SetColumnWidth(1, -1));
    EXPECT_TRUE(manager->SetColumnWidth(2, 90));
    EXPECT_EQ(width(2), 90);
    EXPECT_EQ(width(0), both - 90);

    const int belowHeader = m_host.LabelOf(L"AOP").top;
    manager->SetNoColumnHeader(true);
    EXPECT_LT(m_host.LabelOf(L"AOP").top, belowHeader);

    CPoint row = m_host.LabelOf(L"CSV").Center();
    ScreenToClient(m_host.List(), &row);
    EXPECT_EQ(TextOf(DispatchDriver(manager->GetElementAt(row)), L"Name"), L"CSV");
    EXPECT_FALSE(manager->GetElementAt({row.x, 230}));
}

} // namespace
