#include "DialogsTest.h"
#include "StandInClass.h"

#include <orvcontrols.h>

namespace
{

class DataStoreDialog : public DialogsTest
{
protected:
    /// "name|type|parameters" after the dialog; it is shown only when there is a user.
    std::wstring Choose(const User& user)
    {
        // Must exist before the call below and outlast it, since the call returns only after the
        // dialog has closed. Without a user no dialog is expected.
        std::optional<ExpectedDialog> dialog;
        if (user)
            dialog.emplace(L"Data Storage Manager", user);

        // The "old" values show whether the call wrote to its outputs: a canceled dialog leaves
        // "old||old".
        String name = L"old", storeType, parameters = L"old";
        m_api.ShowDataStoreBrowser(m_dialogs.get(), &name, &storeType, &parameters, &m_status);
        return Exact(name + L"|" + storeType + L"|" + parameters);
    }

    /// The texts of the tree's rows, joined by ",".
    static std::wstring Rows(HWND dialog)
    {
        const HWND tree = FindChildOfClass(dialog, WC_TREEVIEWW);
        std::wstring rows;
        // Goes through the rows in display order, with the children of expanded items; rows under
        // a collapsed item are passed over.
        for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextVisible(tree, item))
        {
            wchar_t text[128]{};
            TVITEMW row{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
            TreeView_GetItem(tree, &row);
            rows.append(rows.empty() ? L"" : L",").append(text);
        }
        return rows;
    }

    /// The place on the screen of the row whose text begins so.
    static CPoint RowOf(HWND dialog, std::wstring_view start)
    {
        const HWND tree = FindChildOfClass(dialog, WC_TREEVIEWW);
        for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextVisible(tree, item))
        {
            wchar_t text[128]{};
            TVITEMW row{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
            TreeView_GetItem(tree, &row);
            CRect rect;
            // TVM_GETITEMRECT reads the item handle from the start of the very rectangle it fills,
            // so the handle is copied in first. TRUE asks for the rectangle of the text alone, and
            // the message fails for an item that is not visible.
            std::memcpy(static_cast<RECT*>(&rect), &item, sizeof item);
            // The first row that begins with the text wins, so "SQL" finds "SQL (Relational
            // database)".
            if (std::wstring_view(text).starts_with(start) &&
                SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)))
                return ScreenPoint(tree, rect.Center());
        }
        throw std::runtime_error("The tree has no such row.");
    }
};

TEST_F(DataStoreDialog, CompletesADataStoreChosenByName)
{
    const std::wstring expected = L"Calibration records|SQL|<server>lab-db</server><user>reader</user>";
    const auto clickAndOpen = [](HWND dialog) {
        // Neither the store type of the system nor its data store.
        EXPECT_EQ(Rows(dialog), L"MODEL (Store files),Sample archive,ATF (Transport files),CSV (Comma-separated "
                                L"values),Brake trials,Logger (Recordings of the vehicle data logger),AOP "
                                L"(Measurement-data server),Prüfstand Nord,SQL (Relational database),Calibration "
                                L"records");
        Click(RowOf(dialog, L"Calibration"));
        Photograph(L"data-stores");
        Accept(dialog);
    };
    EXPECT_EQ(Choose(clickAndOpen), expected);
    EXPECT_EQ(Choose([](HWND dialog) { DoubleClick(RowOf(dialog, L"Calibration")); }), expected);

    // Relies on the tree having the keyboard focus when the dialog opens and on its search by
    // typed letters. "C" alone would also fit the CSV row.
    const auto typeAndEnter = [](HWND) {
        TypeText(L"Cal");
        PressKey(VK_RETURN);
    };
    EXPECT_EQ(Choose(typeAndEnter), expected);
    EXPECT_EQ(TakeStatus(), 0);
}

// The system's store types stay out of the tree whatever their names, as they stay out of the Importlet manager.
TEST_F(DataStoreDialog, ListsNoStoreTypeOfTheSystem)
{
    // The system flag is what sets the types apart: Y lacks it, while Journal and IndexService
    // carry it and take their stores "j1" and "Local index" out with them.
    m_configuration.Replace(L"[store_type]\nname = Y\n[store_definition]\nname = y1\n"
                            L"[store_type]\nname = Journal\nsystem = 1\n[store_definition]\nname = j1\n"
                            L"[store_type]\nname = IndexService\nsystem = 1\n[store_definition]\nname = Local index\n");
    Choose([](HWND dialog) {
        EXPECT_EQ(Rows(dialog), L"Y,y1");
        Cancel(dialog);
    });
    // Canceling gives this status in the other tests as well.
    EXPECT_EQ(TakeStatus(), -3001);
}

TEST_F(DataStoreDialog, AsksForTheParametersOfAStoreTypeAndStaysWhenThatIsCanceled)
{
    // Meets the first parameter dialog, which the SQL row opens, and cancels it. The data store
    // dialog must still be open after that, as the script goes on to use another row.
    const ExpectedDialog canceled(L"Open Data Store", Cancel);
    const auto user = [](HWND dialog) {
        Click(RowOf(dialog, L"SQL"));
        Accept(dialog);

        // Set up only after the first parameter dialog is done, so that this answer goes to the
        // one opened by the AOP row.
        const ExpectedDialog answered(L"Open Data Store", [](HWND) {
            TypeText(L"north");
            PressKey(VK_RETURN);
        });
        DoubleClick(RowOf(dialog, L"AOP"));
    };
    // A store type was chosen, not a store, so the name comes back empty instead of "old". The
    // typed text ends up as the server, and the other fields stay blank.
    EXPECT_EQ(Choose(user), LR"(|AOP|<server>north</server><user></user><pwd s="0"></pwd>)");
    EXPECT_EQ(TakeStatus(), 0);
}

TEST_F(DataStoreDialog, GivesHelpGrowsAndCloses)
{
    const auto user = [](HWND dialog) {
        PressKey(VK_F1);
        ClickItem(dialog, IDC_DIALOG_HELP);

        const HWND tree = FindChildOfClass(dialog, WC_TREEVIEWW);
        // Both places are taken before the resize. Growing the dialog by 60 by 40 must enlarge the
        // tree by just that much and shift the help button by the same distance.
        const CRect treeBefore = PlaceOf(tree), helpBefore = PlaceOf(GetDlgItem(dialog, IDC_DIALOG_HELP));
        const CSize growth(60, 40);
        Place(dialog, {PlaceOf(dialog).TopLeft(), PlaceOf(dialog).Size() + growth});
        EXPECT_EQ(PlaceOf(tree).Size(), treeBefore.Size() + growth);
        EXPECT_EQ(PlaceOf(GetDlgItem(dialog, IDC_DIALOG_HELP)), helpBefore.Offset(growth.cx, growth.cy));
        Cancel(dialog);
    };
    EXPECT_EQ(Choose(user), L"old||old");
    EXPECT_EQ(TakeStatus(), -3001);
    // One entry comes from F1 and one from the help button, both with the same id.
    EXPECT_EQ(m_helpIds, (std::vector{10112, 10112}));
}

TEST_F(DataStoreDialog, ShowsItsButtonsAfterTheTreeHasGrownOverTheirPlaces)
{
    Choose([](HWND dialog) {
        CRect frame;
        GetWindowRect(dialog, &frame);
        const Picture before(GetDlgItem(dialog, IDCANCEL));
        // Two pixels inside the corner, so that the drag takes hold of the sizing border.
        const CPoint corner = frame.BottomRight() - CSize(2, 2);
        Drag(corner, corner + CSize(300, 100));

        CRect grown;
        GetWindowRect(dialog, &grown);
        EXPECT_EQ(grown.Width(), frame.Width() + 300);
        // The button has moved and the tree now covers its old place; an equal picture shows that
        // it was drawn in full at the new one.
        EXPECT_TRUE(Picture(GetDlgItem(dialog, IDCANCEL)) == before);
        Cancel(dialog);
    });
    EXPECT_EQ(TakeStatus(), -3001);
}

TEST_F(DataStoreDialog, WorksWithAnotherMakersTree)
{
    // Has to be in place before the dialog creates its tree.
    StandInClass tree(__uuidof(ORVDatabaseTree));
    const auto user = [&](HWND dialog) {
        Accept(dialog);
        EXPECT_EQ(tree.TakeCalls(), L"2(&,&)");
        // Event 3 leaves no trace in the results, and event 6 passes its number on as a help id.
        // Event 4 ends the dialog, with its second text as the name and the other two parts empty.
        tree.Newest().Fire(3, L"ignored");
        tree.Newest().Fire(6, 77);
        tree.Newest().Fire(4, L"", L"Not configured");
    };
    EXPECT_EQ(Choose(user), L"Not configured||");
    EXPECT_EQ(m_helpIds, std::vector{77});

    // If the tree cannot be created, no dialog appears, the outputs keep their values and the
    // status differs from that of a cancel.
    tree.RefuseCreation();
    EXPECT_EQ(Choose(nullptr), L"old||old");
    EXPECT_EQ(TakeStatus(), -3002);
}

} // namespace
