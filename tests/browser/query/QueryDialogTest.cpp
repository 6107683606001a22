/*
 * Opens the search and filter dialogs for real, over a small archive, and works them with clicks,
 * keys and window messages. A test seeds condition slots in the shared dialog data, then starts a
 * modal dialog in which a callback plays the user and checks what the two lists show. Once the
 * dialog has closed, the test applies the filter left in a slot to its entity and compares the
 * names of the instances that pass. Data and stored settings last for the whole test, so a second
 * dialog starts from what the first one left.
 */
#include "browser/model/ITNBConfig.h"
#include "browser/query/DialogUser.h"
#include "browser/query/FilterDialog.h"
#include "browser/query/SearchDialog.h"
#include "main/Text.h"
#include "resources/browser/Ids.h"
#include "resources/query/Ids.h"
#include "support/Clipboard.h"
#include "support/ScratchRegistry.h"
#include "support/Screen.h"
#include "support/Stores.h"
#include "support/TestCache.h"
#include "support/TestWindow.h"

#include <winkit/ImageList.h>
#include <winkit/WinApp.h>

using namespace DataCache;

namespace
{

// The tests lean on three details here. LIST_TYPE marks the element for the entity that the
// dialogs list even without a condition, representedby makes Channel show id where the others show
// name, and no element has a browseicon, so the image index expected later is -1.
constexpr wchar_t kDefinition[] = LR"(
    browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
    browseelement@1 { name = children  browsetype = RelAttribute  browsechildren = @2  browseoptions = LIST_TYPE }
    browseelement@2 { name = channels  browsetype = RelAttribute  representedby = id })";

constexpr int kOperator = DialogUser::kOperator;
constexpr int kOperand = DialogUser::kOperand;

// Screen coordinates, so that places of different windows can be compared with each other and
// clicked.
CRect PlaceOf(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

/// Watches the list views of this thread: the client width that each WM_SIZE gave, and the columns' widths after it.
class ListSizes
{
public:
    struct Seen
    {
        int width;
        std::vector<int> columns;
    };

    // The hook is bound to this thread and runs after a window procedure has handled its message,
    // so the widths recorded are those the list view ended up with. An instance must exist before
    // the dialog does, or the first sizes are missed.
    ListSizes() : m_hook(SetWindowsHookExW(WH_CALLWNDPROCRET, &Record, nullptr, GetCurrentThreadId()))
    {
        s_seen.clear();
    }
    ListSizes(const ListSizes&) = delete;
    ListSizes& operator=(const ListSizes&) = delete;
    ~ListSizes() { UnhookWindowsHookEx(m_hook); }

    // The reference stays valid while further sizes arrive, because map nodes do not move, so a
    // caller can hold it and see later entries. A list that was never sized gets an empty vector.
    const std::vector<Seen>& Of(HWND list) const { return s_seen[list]; }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && message.message == WM_SIZE && WindowClassName(message.hwnd) == WC_LISTVIEWW)
        {
            Seen& seen = s_seen[message.hwnd].emplace_back(Seen{LOWORD(message.lParam), {}});
            for (int column = 0; column < Header_GetItemCount(ListView_GetHeader(message.hwnd)); ++column)
                seen.columns.push_back(ListView_GetColumnWidth(message.hwnd, column));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Static because the hook callback receives no context pointer. Two instances at once would
    // share the map, and the constructor of the second would clear what the first has seen.
    inline static std::map<HWND, std::vector<Seen>> s_seen;
    HHOOK m_hook;
};

/// The dialogs on their own, over the small archive.
class QueryDialog : public testing::Test
{
protected:
    // Indexes into both the entities and the filters of the dialog data, so the order must match
    // the names that the constructor looks up.
    enum Entity
    {
        kTest,
        kMeasurement,
        kChannel,
    };

    QueryDialog()
    {
        m_app.SetRegistryKey(L"Tests");
        m_dataBase.OpenStore(MakeStore(m_cache).get());
        m_config->SetDataBase(&m_dataBase);
        m_config->SetStructure(m_definition.get(), true);
        m_filter.SetConfig(m_config.get());
        m_filter.SetDataBase(&m_dataBase);

        for (const wchar_t* name : {L"Test", L"Measurement", L"Channel"})
            m_data.entities.push_back(m_cache->GetEntityByName(name));
        m_data.listTypeEntity = m_config->GetListTypeEntity();
        // One empty slot for each entity. An empty slot means no condition, which Passing reports
        // as "no filter".
        m_data.filters.resize(m_data.entities.size());
    }

    // The expectation is set up first and kept in a local, because DoModal does not return until
    // the dialog ends and the callback has to run inside it. Callers that pass 0 as the button end
    // the dialog themselves, through a key or a posted message.
    template <class Dialog = CSearchDialog>
    INT_PTR Run(std::function<void(const DialogUser&)> use, int button = IDOK)
    {
        const ExpectedDialog expected = ExpectUser({}, std::move(use), button);
        Dialog dialog(m_filter, m_data, m_owner.Handle());
        dialog.SetImageLists(m_images.Handle(), m_stateImages.Handle());
        return dialog.DoModal();
    }

    /// The instances that the entity's filter in the dialog's data lets pass.
    std::wstring Passing(Entity entity) const
    {
        // Reported as a text of its own, so that a missing filter is not mistaken for one that
        // lets nothing or everything pass.
        if (!m_data.filters[entity])
            return L"no filter";
        EXPECT_EQ(m_data.entities[entity]->SetFilter(*m_data.filters[entity]), eOkDa);
        const std::wstring names = NamesOf(m_data.entities[entity]->GetInstances(0, -1));
        // The filter is taken off again, since the entity belongs to the shared cache and would
        // otherwise hand later reads a reduced set.
        m_data.entities[entity]->RemoveFilter();
        return names;
    }

    // Members are built in this order and destroyed in reverse: the scratch registry is in place
    // before the application object and outlives it, and the cache exists before the constructor
    // body opens a store on it.
    ScratchRegistry m_registry{HKEY_CURRENT_USER};
    CWinApp m_app;
    TestWindow m_owner{{800, 600}};
    CImageList m_images = CImageList::FromBitmapResource(IDB_BROWSER_NODES, kBrowserImageSize, kBrowserImageMask);
    CImageList m_stateImages = CImageList::FromBitmapResource(IDB_BROWSER_STATES, kBrowserImageSize, kBrowserImageMask);
    ComPtr<ToStructureDa> m_cache = MakeCache(kArchiveBody);
    ComPtr<ToStructureDa> m_definition = MakeBrowseCache(kDefinition);
    CDataBaseIF m_dataBase;
    std::unique_ptr<ITNBConfig> m_config = CreateTNBConfig();
    CIBrowseXFilter m_filter;
    QueryDialogData m_data;
};

// Reduced, the left list holds the entities with a condition plus Measurement, and the right one
// puts attributes with a condition before the representing one. The state image is one higher with
// a condition: Test goes from 7 to 6 when its operator is emptied, Measurement from 10 to 11 when
// speed gets one.
TEST_F(QueryDialog, TheListsShowWhatMattersUntilTheyAreExtended)
{
    m_data.filters[kTest] = MakeFilter(L"id", eGreaterDa, std::int64_t{1});
    Run([](const DialogUser& user) {
        EXPECT_EQ(user.left.Rows(), L"Test, Measurement");
        EXPECT_EQ(user.left.Selected(), L"Measurement");
        EXPECT_EQ(user.left.StateImage(L"Test"), 7);
        EXPECT_EQ(user.left.StateImage(L"Measurement"), 10);
        EXPECT_EQ(user.left.Image(L"Measurement"), -1) << "its element names no browseicon";
        EXPECT_EQ(user.right.Rows(), L"name");

        user.Choose(L"Test");
        EXPECT_EQ(user.right.Rows(), L"id > 1, name");
        user.Enter(L"id", L">", L"");
        EXPECT_EQ(user.left.StateImage(L"Test"), 6);

        user.Choose(L"Channel");
        EXPECT_EQ(WindowText(user.ButtonOf(user.left)), L"Reduce list");
        EXPECT_EQ(user.right.Rows(), L"id") << "the attribute that represents it";
        // Test has lost its condition and Channel never had one, so reducing leaves Measurement
        // alone.
        user.Toggle(user.left);
        EXPECT_EQ(user.left.Rows(), L"Measurement");

        user.Enter(L"speed", L"<=", L"2.5");
        EXPECT_EQ(user.right.Rows(), L"id, name, speed <= 2.5, started, tags");
        EXPECT_EQ(user.left.StateImage(L"Measurement"), 11);
        user.Toggle(user.right);
        EXPECT_EQ(user.right.Rows(), L"speed <= 2.5, name");
    });
    EXPECT_EQ(Passing(kTest), L"no filter");
    EXPECT_EQ(Passing(kMeasurement), L"Cold");
}

TEST_F(QueryDialog, EachOperatorComparesAsItReads)
{
    // The measurements Cold, Hot and Idle have the ids 1, 2 and 3, so comparing with 2 tells the
    // operators apart. The filter of one case is still there when the next dialog opens, so the
    // empty operator at the end has to remove the condition that ">=" left.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"=", L"Hot"},  {L"<>", L"Cold Idle"}, {L"<", L"Cold"},     {L"<=", L"Cold Hot"},
        {L">", L"Idle"}, {L">=", L"Hot Idle"},  {L"", L"no filter"},
    };
    for (const auto& [text, passing] : cases)
    {
        Run([&](const DialogUser& user) { user.Enter(L"id", text, L"2"); });
        EXPECT_EQ(Passing(kMeasurement), passing) << text;
    }
}

TEST_F(QueryDialog, AConditionThatIsOnlyLookedAtStaysWhole)
{
    // The value needs eight significant digits. Turning it into text with fewer and reading it
    // back would change the condition although nobody edited it.
    m_data.filters[kMeasurement] = MakeFilter(L"speed", eLessDa, 1.5000001);
    m_data.filters[kChannel] = MakeFilter(L"id", eWithinDa, std::vector<std::int32_t>{2, 3});
    m_data.filters[kTest] = MakeFilter(L"name", eEqualDa, String(L"Brake"));
    Run([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"id [] 2, 3");
        // Opens an editor that the next choice closes again without a change, which must leave the
        // list of two ids as it was.
        Click(user.right.Cell(L"id", kOperator));
        user.Choose(L"Test");
        EXPECT_EQ(user.right.Rows(), L"name = Brake");
        user.Choose(L"Measurement");
        EXPECT_EQ(user.right.Rows(), L"speed < 1.5000001, name");
    });
    EXPECT_EQ(Passing(kMeasurement), L"Cold");
    EXPECT_EQ(Passing(kChannel), L"Force Torque");
}

// Ctrl+C, Ctrl+X and Ctrl+V are the editor's, not the dialog's.
TEST_F(QueryDialog, AnOperandIsCopiedCutAndPastedInItsEditor)
{
    m_data.filters[kTest] = MakeFilter(L"name", eEqualDa, String(L"Brake"));
    Run([](const DialogUser& user) {
        user.Choose(L"Test");
        Click(user.right.Cell(L"name", DialogUser::kOperand));
        const HWND editor = user.right.Editor();
        ASSERT_EQ(Exact(WindowText(editor)), L"Brake");
        // Nothing is selected by hand, so this also shows that the editor opens with its whole
        // text selected. The selection survives the copy, which is why the cut then empties the
        // editor.
        PressKey('C', {VK_CONTROL});
        EXPECT_EQ(ClipboardText(), L"Brake");
        PressKey('X', {VK_CONTROL});
        EXPECT_EQ(Exact(WindowText(editor)), L"");
        EXPECT_EQ(ClipboardText(), L"Brake");
        PutOnClipboard(L"Engine");
        PressKey('V', {VK_CONTROL});
        // Return in an open cell editor stores the text and closes the editor; the dialog stays,
        // and its rows can still be read.
        PressKey(VK_RETURN);
        EXPECT_EQ(user.right.Rows(), L"name = Engine");
    });
    EXPECT_EQ(Passing(kTest), L"Engine");
}

TEST_F(QueryDialog, AnEditBelongsToItsRowAndEntityHoweverTheyAreSorted)
{
    Run([](const DialogUser& user) {
        user.Choose(L"Test");
        Click(user.left.Heading(0));
        EXPECT_EQ(user.left.Rows(), L"Channel, Measurement, Test");

        user.Enter(L"id", L"=", L"1");
        Click(user.right.Cell(L"id", kOperand));
        // The typed digit replaces the old operand, giving 2 and not 12. The editor is still open
        // when the heading is clicked, so the text must be stored under id before sorting moves
        // the rows.
        TypeText(L"2");
        Click(user.right.Heading(0));
        Click(user.right.Heading(0));
        EXPECT_EQ(user.right.Rows(), L"name, id = 2");

        user.Enter(L"name", L"=", L"x");
        Click(user.right.Cell(L"name", kOperand));
        TypeText(L"E*");
        // Changing the entity with the editor open has to store "E*" for Test. With id = 2 that
        // leaves Engine, and Channel must gain nothing from it.
        user.Choose(L"Channel");
        EXPECT_EQ(user.right.Rows(), L"id, name");
    });
    EXPECT_EQ(Passing(kTest), L"Engine");
    EXPECT_EQ(Passing(kChannel), L"no filter");
}

TEST_F(QueryDialog, ItIsConfirmedThoughItListsNoEntity)
{
    // Without filters, Measurement is the one entity the reduced list would show, so removing it
    // leaves the list empty.
    m_data.entities[kMeasurement] = nullptr;
    EXPECT_EQ(Run([](const DialogUser& user) { EXPECT_EQ(user.left.Count(), 0); }), IDOK);
}

TEST_F(QueryDialog, AWrongOperandKeepsTheUserOnItsRow)
{
    const auto use = [](const DialogUser& user) {
        user.Toggle(user.left);
        user.Enter(L"speed", L">", L"fast");
        const std::function<void()> waysOut[] = {
            [&] { user.Press(IDOK); },
            [&] { user.Choose(L"Test"); },
            [&] { user.Toggle(user.left); },
            [&] { user.Toggle(user.right); },
        };
        for (const auto& leave : waysOut)
        {
            // Selects another row first, so that each refused way out has to bring the selection
            // back to speed and the focus back to the list.
            Click(user.right.Cell(L"name"));
            leave();
            EXPECT_EQ(user.left.Selected(), L"Measurement");
            EXPECT_EQ(user.right.Selected(), L"speed");
            EXPECT_EQ(GetFocus(), user.right.Handle());
        }
        user.Enter(L"speed", L">", L"50");
    };
    EXPECT_EQ(Run(use), IDOK);
    EXPECT_EQ(Passing(kMeasurement), L"Hot");

    // The speed > 50 confirmed by the previous dialog puts the speed row into the reduced list, so
    // it can be clicked without extending the list.
    const auto typeNonsense = [](const DialogUser& user) {
        Click(user.right.Cell(L"speed", kOperand));
        TypeText(L"fast");
    };
    // Cancel does not check the operand, so nonsense in an open editor must not hold the dialog
    // open.
    EXPECT_EQ(Run(typeNonsense, IDCANCEL), IDCANCEL);

    // Only once the dialog's own loop goes on does it show whether OK has ended it.
    std::optional<IdleTimer> cancelLater;
    const auto confirmNonsense = [&](const DialogUser& user) {
        typeNonsense(user);
        user.Press(IDOK);
        // The timer lives outside the callback so that it is still there when the dialog's loop
        // resumes. Had OK ended the dialog, the result would be IDOK; IDCANCEL shows that the
        // close message found it still open.
        cancelLater.emplace([dialog = user.dialog] { PostMessageW(dialog, WM_CLOSE, 0, 0); });
    };
    EXPECT_EQ(Run(confirmNonsense, 0), IDCANCEL);
}

TEST_F(QueryDialog, OneCaseSettingServesAllEntitiesAndResetClearsThemAll)
{
    // The lower case pattern matches Brake only when case is ignored. The box is cleared while
    // Measurement is being edited, so a match on Test shows that the setting reaches the other
    // entity's filter too.
    m_data.filters[kTest] = MakeFilter(L"name", L"b*");
    Run([](const DialogUser& user) {
        EXPECT_TRUE(user.IsChecked(IDC_QUERY_CASE_SENSITIVE));
        user.Press(IDC_QUERY_CASE_SENSITIVE);
        user.Enter(L"name", L"=", L"?O*");
    });
    EXPECT_EQ(Passing(kTest), L"Brake");
    EXPECT_EQ(Passing(kMeasurement), L"Cold Hot");

    Run([](const DialogUser& user) {
        EXPECT_FALSE(user.IsChecked(IDC_QUERY_CASE_SENSITIVE));
        Click(user.right.Cell(L"name", kOperand));
        // Alt+R is pressed while an operand editor is open, so the reset must also keep that
        // editor from writing its old text back.
        PressKey('R', {VK_MENU});
        EXPECT_EQ(user.left.Rows(), L"Measurement");
        EXPECT_EQ(user.right.Rows(), L"name");
    });
    EXPECT_EQ(Passing(kTest), L"no filter");
    EXPECT_EQ(Passing(kMeasurement), L"no filter");
}

TEST_F(QueryDialog, AServerDecidesOnCaseItself)
{
    // Reopens the database on an archive with this property put in front, replacing the store that
    // the constructor opened.
    m_dataBase.OpenStore(MakeStore(MakeCache(L"property type aop" + std::wstring(kArchiveBody))).get());
    Run([](const DialogUser& user) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(user.dialog, IDC_QUERY_CASE_SENSITIVE)));
    });
}

TEST_F(QueryDialog, TheKeyboardAloneReachesEveryCell)
{
    const auto use = [](const DialogUser& user) {
        const auto tabTo = [](HWND window) {
            // Ten tries at most, so a control that Tab cannot reach makes a later check fail
            // instead of hanging the test.
            for (int tries = 0; tries < 10 && GetFocus() != window; ++tries)
                PressKey(VK_TAB);
        };
        // Row and editor class together tell the cell: a combo box edits the operator, while an
        // edit or a date picker edits the operand.
        const auto editing = [&] { return user.right.Selected() + L" " + Exact(WindowClassName(user.right.Editor())); };

        tabTo(user.ButtonOf(user.right));
        PressKey(VK_SPACE);
        tabTo(user.right.Handle());
        PressKey(VK_DOWN);
        EXPECT_EQ(editing(), L"id ComboBox");
        // Ctrl+Tab goes to the same column one row further, here from the operator of id to that
        // of name. Down then picks "=" in the combo box, and Right moves on to the operand.
        PressKey(VK_TAB, {VK_CONTROL});
        PressKey(VK_DOWN);
        PressKey(VK_RIGHT);
        EXPECT_EQ(editing(), L"name Edit");
        TypeText(L"H*");
        PressKey(VK_UP);
        // Up has stored "H*" and moved to the operand of id. Going back from the first row wraps
        // round to the last, tags.
        PressKey(VK_TAB, {VK_CONTROL, VK_SHIFT});
        EXPECT_EQ(editing(), L"tags Edit");
        PressKey(VK_UP);
        EXPECT_EQ(editing(), L"started SysDateTimePick32");
        // A date picker shows a time even for an empty cell. Escape must drop that, leave the
        // operand empty and keep the dialog open.
        PressKey(VK_ESCAPE);
        EXPECT_EQ(user.right.Text(user.right.Row(L"started"), kOperand), L"");

        PressKey(VK_DOWN);
        TypeText(L"kept");
        // Plain Tab leaves the list and stores the text on its way. The tags row keeps its operand
        // but has no operator, so it adds no condition to the result.
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), GetDlgItem(user.dialog, IDC_QUERY_CASE_SENSITIVE));
        EXPECT_EQ(user.right.Rows(), L"id, name = H*, speed, started, tags kept");
        PressKey(VK_RETURN);
    };
    EXPECT_EQ(Run(use, 0), IDOK);
    EXPECT_EQ(Passing(kMeasurement), L"Hot");
}

TEST_F(QueryDialog, ATimeIsTypedOrPickedFromTheCalendar)
{
    Run([](const DialogUser& user) { user.Enter(L"started", L"=", L"01/15/2007 08:05:09"); });
    EXPECT_EQ(Passing(kMeasurement), L"Cold");

    Run([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"started = 01/15/2007 08:05:09, name");
        Click(user.right.Cell(L"started", kOperand));
        const HWND picker = user.right.Editor();
        // Eight pixels in from the right edge lies the button that drops the calendar down. The
        // picker must survive the focus moving to the calendar.
        Click({PlaceOf(picker).right - 8, PlaceOf(picker).Center().y});
        Photograph(L"query-calendar");
        ASSERT_EQ(user.right.Editor(), picker);

        const HWND calendar = DateTime_GetMonthCal(picker);
        // A point a third of the way across and down falls among the days. The hit test fills in
        // the date there, so the expected text follows the calendar's actual layout.
        MCHITTESTINFO day{MCHITTESTINFO_V1_SIZE, CPoint(PlaceOf(calendar).Width() / 3, PlaceOf(calendar).Height() / 3)};
        MonthCal_HitTest(calendar, &day);
        Click(ScreenPoint(calendar, day.pt));
        PressKey(VK_RETURN);
        EXPECT_EQ(user.right.Text(0, kOperand).substr(0, 10), Exact(FormatString(L"01/%02d/2007", day.st.wDay)));
        // The 15th was there before, so picking it again would prove nothing.
        EXPECT_NE(day.st.wDay, 15);
    });
}

TEST_F(QueryDialog, TheTimeEditorStaysInsideItsCellWhichIsWidenedToHoldItsWholePattern)
{
    const auto cellOf = [](const SeenList& list, std::wstring_view name) {
        // LVM_GETSUBITEMRECT reads its input from the rectangle itself: the wanted part from left
        // and the column from top. It answers in client coordinates, hence the conversion below.
        CRect cell(LVIR_BOUNDS, kOperand, 0, 0);
        SendMessageW(list.Handle(), LVM_GETSUBITEMRECT, list.Row(name), reinterpret_cast<LPARAM>(&cell));
        return CRect(ScreenPoint(list.Handle(), cell.TopLeft()), cell.Size());
    };
    Run([&](const DialogUser& user) {
        user.Toggle(user.right);
        Photograph(L"query-time-editor-before");
        // Measured before an editor opens, since the operand column is widened at the expense of
        // the operators and both passes compare with the original widths.
        const int names = ListView_GetColumnWidth(user.right.Handle(), 0);
        const int operators = ListView_GetColumnWidth(user.right.Handle(), kOperator);
        const int columns = names + operators + ListView_GetColumnWidth(user.right.Handle(), kOperand);

        // By the mouse, and by the keys from the row above.
        for (const std::function<void()>& open :
             std::initializer_list<std::function<void()>>{[&] { Click(user.right.Cell(L"started", kOperand)); },
                                                          [&] {
                                                              // Closes the picker of the first pass, so that Down
                                                              // has to open a new one from the speed row.
                                                              PressKey(VK_ESCAPE);
                                                              Click(user.right.Cell(L"speed", kOperand));
                                                              PressKey(VK_DOWN);
                                                          }})
        {
            open();
            const HWND picker = user.right.Editor();
            ASSERT_EQ(WindowClassName(picker), DATETIMEPICK_CLASSW);
            const CRect cell = cellOf(user.right, L"started");
            EXPECT_EQ(PlaceOf(picker).left, cell.left + 4);
            EXPECT_EQ(PlaceOf(picker).right, cell.right - 3);
            SIZE ideal{};
            SendMessageW(picker, DTM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
            EXPECT_GT(ideal.cx, 0);
            EXPECT_GE(PlaceOf(picker).Width(), ideal.cx) << "every field of the pattern shows";
            EXPECT_EQ(ListView_GetColumnWidth(user.right.Handle(), 0), names) << "the operators made room";
            EXPECT_LT(ListView_GetColumnWidth(user.right.Handle(), kOperator), operators);
            EXPECT_EQ(ListView_GetColumnWidth(user.right.Handle(), 0) +
                          ListView_GetColumnWidth(user.right.Handle(), kOperator) +
                          ListView_GetColumnWidth(user.right.Handle(), kOperand),
                      columns);
        }
        Photograph(L"query-time-editor-after");
        PressKey(VK_ESCAPE);
    });
}

TEST_F(QueryDialog, TheEndsOfARangeOfTimesAreEditedAsText)
{
    m_data.filters[kMeasurement] =
        MakeFilter(L"started", eWithinDa,
                   std::vector<TimeStamp>{{2007, 1, 1, 0, 0, 0, 0, 0, 0}, {2007, 12, 31, 0, 0, 0, 0, 0, 0}});
    ASSERT_EQ(Passing(kMeasurement), L"Cold");
    Run([](const DialogUser& user) {
        EXPECT_EQ(user.right.Rows(), L"started [] 01/01/2007 00:00:00, 12/31/2007 00:00:00, name");
        Click(user.right.Cell(L"started", kOperand));
        // A date picker holds a single time, so an operand with two ends gets a plain edit.
        EXPECT_EQ(WindowClassName(user.right.Editor()), L"Edit");
        Click(user.right.Cell(L"name"));
    });
    EXPECT_EQ(Passing(kMeasurement), L"Cold") << "looked at, and kept";

    Run([](const DialogUser& user) {
        Click(user.right.Cell(L"started", kOperand));
        // Moving the end from 2007 to 2008 lets Hot in beside Cold, with the range operator left
        // as it was.
        TypeText(L"01/01/2007 00:00:00, 12/31/2008 00:00:00");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(Passing(kMeasurement), L"Cold Hot");
}

TEST_F(QueryDialog, ACellThatIsNoneOrTooNarrowHasNoEditor)
{
    Run([](const DialogUser& user) {
        Click(user.right.Cell(L"name"));
        EXPECT_FALSE(user.right.Editor());
        // Four pixels leave no room for an editor. The operator cell is still a stop on the way,
        // so it takes a second Right to reach the operand.
        ListView_SetColumnWidth(user.right.Handle(), kOperator, 4);
        PressKey(VK_RIGHT);
        EXPECT_FALSE(user.right.Editor());
        PressKey(VK_RIGHT);
        EXPECT_EQ(WindowClassName(user.right.Editor()), L"Edit");
    });
}

TEST_F(QueryDialog, TheBarMakesRoomForTheEntitiesAndLeavesNothingUnpainted)
{
    Run([](const DialogUser& user) {
        user.Toggle(user.right);
        const auto& entities = dynamic_cast<CFilterEntityList&>(*CWnd::FromHandle(user.left.Handle()));
        const CRect before = entities.GetWindowRect();
        // The bar lies in the gap just right of the entity list. Dragging it by the missing width
        // should leave the longest name uncut.
        const CPoint bar(before.right + 2, before.Center().y);
        Drag(bar, bar + CSize(entities.GetRequiredWidth() - before.Width(), 0));
        EXPECT_GT(entities.GetItemRect(0, LVIR_LABEL).Width(), entities.GetStringWidth(L"Measurement"));

        // Taken before the forced repaint. Had the drag left stale pixels behind, the freshly
        // painted list would differ from this picture.
        const Picture dragged(user.right.Handle());
        InvalidateRect(user.right.Handle(), nullptr, TRUE);
        EXPECT_TRUE(Picture(user.right.Handle()) == dragged);
    });
}

TEST_F(QueryDialog, TheCriteriaColumnsAreMadeAThirdWideAndKeptSoUntilTheSecondResize)
{
    const ListSizes sizes;
    Run<CFilterDialog>(
        [&](const DialogUser& user) {
            const HWND list = user.right.Handle();
            const std::vector<ListSizes::Seen>& seen = sizes.Of(list);
            ASSERT_GE(seen.size(), 3u);
            // The first comes while the list is made, before it has columns; the next places it under its button.
            EXPECT_EQ(seen[0].columns, std::vector<int>());
            // A list 300 wide gets three columns of 90; below a width of 210 the minimum of 60
            // applies.
            const int each = std::max(seen[0].width / 3 - 10, 60);
            EXPECT_EQ(seen[1].columns, std::vector({each, each, each})) << "made " << seen[0].width << " wide";
            // The operator column keeps its width and the other two share the rest: with 300 and
            // 90 they get 105 each.
            const int half = (seen[2].width - each) / 2;
            EXPECT_EQ(seen[2].columns, std::vector({half, each, half})) << "then " << seen[2].width << " wide";

            const CSize size = PlaceOf(user.dialog).Size();
            SetWindowPos(user.dialog, nullptr, 0, 0, size.cx + 150, size.cy, SWP_NOMOVE | SWP_NOZORDER);
            const int wide = (seen.back().width - each) / 2;
            EXPECT_EQ(seen.back().columns, std::vector({wide, each, wide})) << "now " << seen.back().width << " wide";
        },
        IDCANCEL);
}

TEST_F(QueryDialog, ItGrowsWithItsFrameAndOpensWhereItWasLeft)
{
    CSize least;
    CRect left;
    const auto enlarge = [&](const DialogUser& user) {
        // The size at the first opening, with nothing stored yet, is also the smallest the dialog
        // accepts; the narrow stored width is checked against it below.
        least = PlaceOf(user.dialog).Size();
        const CSize entities = PlaceOf(user.left.Handle()).Size();
        const CSize criteria = PlaceOf(user.right.Handle()).Size();
        const int operandWidth = ListView_GetColumnWidth(user.right.Handle(), kOperand);
        Photograph(L"query-filter");

        SetWindowPos(user.dialog, nullptr, 70, 90, least.cx + 200, least.cy + 100, SWP_NOZORDER);
        // The entity list grows in height alone and the criteria list takes the whole extra width.
        // Of those 200 pixels the operand column gets half, the other half going to the names.
        EXPECT_EQ(PlaceOf(user.left.Handle()).Size(), entities + CSize(0, 100));
        EXPECT_EQ(PlaceOf(user.right.Handle()).Size(), criteria + CSize(200, 100));
        EXPECT_EQ(ListView_GetColumnWidth(user.right.Handle(), kOperand), operandWidth + 100);
        left = PlaceOf(user.dialog);
        Photograph(L"query-filter-large");
    };
    // Ends with Cancel, so the placement must be stored however the dialog is closed.
    Run<CFilterDialog>(enlarge, IDCANCEL);
    Run<CFilterDialog>([&](const DialogUser& user) { EXPECT_EQ(PlaceOf(user.dialog), left); });
    // The search dialog does not open at the place the filter dialog stored.
    Run<CSearchDialog>([&](const DialogUser& user) { EXPECT_NE(PlaceOf(user.dialog).TopLeft(), left.TopLeft()); });

    // A stored width of 10 is raised to the least width, while the stored position and height
    // still hold.
    m_app.WriteProfileInt(L"FilterDlg", L"Width", 10);
    Run<CFilterDialog>([&](const DialogUser& user) {
        EXPECT_EQ(PlaceOf(user.dialog), CRect(left.TopLeft(), {least.cx, left.Height()}));
    });
    // A position far off the screen is not used; the dialog then opens with its centre over the
    // owner window.
    m_app.WriteProfileInt(L"FilterDlg", L"PositionX", 30000);
    Run<CFilterDialog>(
        [&](const DialogUser& user) { EXPECT_TRUE(m_owner.GetWindowRect().Contains(CenterOf(user.dialog))); });
}

} // namespace
