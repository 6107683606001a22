/*
 * Runs the data store browser in a test window on a private configuration and compares what the
 * list shows, what the elements tell a host and what the file holds. The helpers of the fixture
 * rename by menu, by F2 or through the clipboard, and the tests follow a renaming or deletion from
 * there to the rows, the recorded events and the stored names. Event 12 tells which element has
 * become current, and its text is "-" for none. Most tests clear the events after choosing a row,
 * because the choice moves the focus too.
 */
#include "../ListHost.h"

#include "base/ScopeExit.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Text.h"
#include "module/environment/Runtime.h"
#include "stores/datastores/DSBElementCollImpl.h"
#include "support/Clipboard.h"
#include "support/Input.h"
#include "support/LateBound.h"
#include "support/PrivateConfiguration.h"
#include "support/Screen.h"

namespace
{

// Each definition belongs to the type above it. The stored order is b, index, C, a, while the list
// sorts by type and then by name without regard to case: a and C of type x, then b of type Y.
// "index" belongs to the IndexService and is not listed, yet its name is taken.
constexpr wchar_t kSections[] = L"[store_type]\nname = Y\ncontrol = ORV.ServerParameters.1\n"
                                L"[store_definition]\nname = b\nparameter = <server>north</server>\n"
                                L"[store_type]\nname = IndexService\n[store_definition]\nname = index\n"
                                L"[store_type]\nname = x\n[store_definition]\nname = C\nprotected = 1\n"
                                L"[store_definition]\nname = a\n";

class DataStoreBrowser : public testing::Test
{
protected:
    std::wstring Stored() const { return m_configuration.Names(L"/#store_definition"); }

    void Rename(std::wstring_view name, std::wstring_view text, WORD closingKey = VK_RETURN) const
    {
        m_host.UseMenu(name, L"Rename...");
        ASSERT_TRUE(ListView_GetEditControl(m_host.List()));
        // The edit opens with the whole name selected, so one Backspace empties it. That matters
        // when `text` is empty and there is nothing to type over the old name.
        PressKey(VK_BACK);
        TypeText(text);
        PressKey(closingKey);
    }

    /// Makes the row current and starts editing its name with F2.
    void BeginRenamingByKey(std::wstring_view name) const
    {
        m_host.Choose(name);
        PressKey(VK_F2);
        // A failed ASSERT leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop there as well.
        ASSERT_TRUE(ListView_GetEditControl(m_host.List()));
    }

    /// Renames through the clipboard, which also carries what no key types.
    void RenameByPasting(std::wstring_view name, std::wstring_view text) const
    {
        m_host.UseMenu(name, L"Rename...");
        ASSERT_TRUE(ListView_GetEditControl(m_host.List()));
        PutOnClipboard(text);
        PressKey('V', {VK_CONTROL});
        PressKey(VK_RETURN);
    }

    // Declared before the host, so that the control starts with this configuration and is gone
    // before the configuration is.
    PrivateConfiguration m_configuration{kSections};
    ListHost m_host{kDataStoreBrowser};
};

TEST_F(DataStoreBrowser, ListsByStoreTypeAndCountsInTheStoredOrder)
{
    EXPECT_EQ(m_host.Rows(), L"a,C,b");
    EXPECT_EQ(m_host.Elements().Get(L"Count").ToLong(), 3);
    // Items count from 1 in the stored order, so the first is b, although a stands in the first
    // row.
    const DispatchDriver first(m_host.Elements().Call(L"Item", 1).ToObject());
    EXPECT_EQ(TextOf(first, L"Name") + TextOf(first, L"Type"), L"bY");
    EXPECT_EQ(TextOf(first, L"StoreDefinition"), L"<server>north</server>");

    EXPECT_EQ(m_host.UseMenu(L"a"), L"New...,Remove,Export...,Properties...,Rename...");
    // The protected C can be neither removed nor renamed; its other commands remain.
    EXPECT_EQ(m_host.UseMenu(L"C"), L"New...,Export...,Properties...");
}

TEST_F(DataStoreBrowser, ARefreshReadsProtectionAgainButKeepsVisibility)
{
    // Both changes are made to the elements alone. The refresh takes Protected from the file
    // again, which gives 1, but leaves a hidden.
    m_host.Element(L"C").Put(L"Protected", 0);
    m_host.Element(L"a").Put(L"Visible", 0);
    EXPECT_NE(m_host.UseMenu(L"C").find(L"Remove"), std::wstring::npos);
    m_host.Dispatch().Call(L"Refresh");
    EXPECT_EQ(m_host.Element(L"C").Get(L"Protected").ToLong(), 1);
    EXPECT_EQ(m_host.Rows(), L"C,b");

    // A file that cannot be parsed doesn't make the refresh fail; the list keeps what it had.
    hv::qar::osdep::ReplaceUtf8File(m_configuration.File(), L"[nonsense");
    EXPECT_EQ(m_host.As<IORVDataStoreBrowser>()->Refresh(), S_OK);
    EXPECT_EQ(m_host.Rows(), L"C,b");
}

TEST_F(DataStoreBrowser, AHostRenamesADataStore)
{
    const DispatchDriver store = m_host.Element(L"a");
    // A new name that differs from the old one only in case is no clash with itself.
    EXPECT_TRUE(Succeeded(store.Put(L"Name", L"A")));
    EXPECT_EQ(m_host.Rows(), L"A,C,b");

    // While updates are locked the rows stay as they were, but the elements already answer to the
    // new name, in any case of its letters. Unlocking fills the list again, and "new name" then
    // sorts after C.
    m_host.Dispatch().Put(L"LockUpdate", true);
    EXPECT_TRUE(Succeeded(store.Put(L"Name", L"new name")));
    EXPECT_EQ(m_host.Rows(), L"A,C,b");
    EXPECT_EQ(TextOf(m_host.Element(L"NEW NAME"), L"Type"), L"x");
    m_host.Dispatch().Put(L"LockUpdate", false);
    EXPECT_EQ(m_host.Rows(), L"C,new name,b");

    // Neither needs the control.
    const DispatchDriver elements = m_host.Elements();
    m_host.CloseControl();
    EXPECT_TRUE(Succeeded(store.Put(L"Name", L"last")));
    EXPECT_TRUE(elements.Call(L"Exists", L"last").ToBool());
    // A renaming leaves the definition at its place in the file, so "last" stands where a stood.
    EXPECT_EQ(Stored(), L"b,index,C,last");
}

// The current row stays so under its new name: a host that deletes next must not reach another data store.
TEST_F(DataStoreBrowser, AHostsRenamingKeepsTheRowCurrent)
{
    m_host.Choose(L"b");
    m_host.Events().Clear();
    EXPECT_TRUE(Succeeded(m_host.Element(L"b").Put(L"Name", L"beta")));
    EXPECT_EQ(m_host.Rows(), L"a,C,beta");
    EXPECT_EQ(m_host.Selected(), L"beta");
    EXPECT_EQ(m_host.TakeEvents(12), L"beta,0;");

    // The user declines, yet the call succeeds. The text of the question shows which data store
    // the deletion would have reached.
    const ExpectedMessageBox question(IDCANCEL);
    EXPECT_TRUE(Succeeded(m_host.Dispatch().Call(L"Delete")));
    EXPECT_EQ(question.Text(), L"Do you really want to remove the beta data store?");
}

TEST_F(DataStoreBrowser, ARenamingThatIsNotStoredIsRefused)
{
    const DispatchDriver store = m_host.Element(L"a");
    // In turn: no name, the name of b in another case, the name of the unlisted index, and two
    // names with characters that are not allowed.
    for (const std::wstring name : {L"", L"B", L"index", L"it's", L"a.b"})
        EXPECT_TRUE(
            Raised(store.Put(L"Name", name.c_str()), 235, L"Cannot set the name " + name + L" in the data storage."));
    EXPECT_TRUE(Raised(m_host.Element(L"C").Put(L"Name", L"free"), 220, L"The property Name is a read-only property."));
    {
        // The held file can be read but not replaced, so the new name cannot be written and the
        // element must keep the old one.
        const UniqueKernelHandle held = HoldFile(m_configuration.File());
        EXPECT_EQ(Query<IPorvDSBElement>(store.get())->put_Name(Bstr(L"free").get()), E_FAIL);
    }
    EXPECT_EQ(Stored(), L"b,index,C,a");

    // The file has now lost the definition behind the element that the test still holds, so there
    // is nothing left to rename.
    m_configuration.Replace(L"[store_type]\nname = x\n");
    EXPECT_EQ(Query<IPorvDSBElement>(store.get())->put_Name(Bstr(L"free").get()), E_FAIL);
    EXPECT_EQ(TextOf(store, L"Name"), L"a");
}

TEST_F(DataStoreBrowser, TheUserRenamesInTheList)
{
    // The name typed, the message expected and the name for a picture, or null for none. Unlike a
    // host, the user is told the reason for the refusal.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> refusals[] = {
        {L"B", L"Cannot set the name B in the data storage: another data store already has that name.", nullptr},
        {L"index", L"Cannot set the name index in the data storage: another data store already has that name.",
         nullptr},
        {L"North's [bench]",
         L"Cannot set the name North's [bench] in the data storage: the characters ; = + < > | \" [ ] \\ / ' . are "
         L"not allowed in a name.",
         L"data-store-name-characters"},
        {L"", L"Cannot set an empty name in the data storage: a data store needs a name.", L"data-store-name-empty"},
    };
    // Also in a form, whose dialog manager leaves Enter and Escape to the edit.
    for (const bool isForm : {false, true})
    {
        m_host.PassKeysToDialogManager(isForm);
        {
            // Escape must bring no message, not even with an empty name, which Enter would have
            // refused. The box may stay away, and Appeared then tells whether it did.
            ExpectedMessageBox none;
            none.MayStayAway();
            Rename(L"a", L"dropped", VK_ESCAPE);
            Rename(L"a", L"", VK_ESCAPE);
            EXPECT_FALSE(none.Appeared());
        }
        for (const auto& [name, message, photo] : refusals)
        {
            const ExpectedMessageBox refusal(IDOK, photo ? photo : L"");
            Rename(L"a", name);
            EXPECT_EQ(refusal.Text(), message);
            EXPECT_EQ(m_host.Rows(), L"a,C,b");
        }
    }
    // Had Enter or Escape got past the edit to the dialog manager, the host would have received a
    // command.
    EXPECT_TRUE(m_host.HostCommands().empty());
    EXPECT_EQ(Stored(), L"b,index,C,a");

    Rename(L"a", L"zeta");
    // The row keeps its place until the list is filled again. Here "zeta" still stands before C;
    // hiding b below fills the list anew and puts it after C.
    EXPECT_EQ(m_host.Rows(), L"zeta,C,b");
    EXPECT_EQ(Stored(), L"b,index,C,zeta");
    EXPECT_EQ(TextOf(DispatchDriver(m_host.Dispatch().Get(L"FocusedElement").ToObject()), L"Name"), L"zeta");

    // The next filling finds it under its new name.
    m_host.Element(L"b").Put(L"Visible", 0);
    EXPECT_EQ(m_host.Rows(), L"C,zeta");

    m_host.Choose(L"C");
    // C is in the first row by now. The call returns the edit's window, so null means that a
    // protected name cannot be edited in this way either.
    EXPECT_FALSE(ListView_EditLabel(m_host.List(), 0));
}

// The configuration is UTF-8 and the registration file XML: a name must be something that both can hold.
struct NameCase
{
    std::wstring name;
    const wchar_t* message;
};

// Half pairs, control characters and the two noncharacters, each between x and y. A hexadecimal
// escape runs on for as long as hexadecimal digits follow, so the letter after it must not be one
// of a to f.
const NameCase kUnstorableNames[] = {
    {L"x\xD800y", L"Cannot set the name x\xD800y in the data storage: a name cannot hold control characters, half of a "
                  L"surrogate pair, U+FFFE or U+FFFF."},
    {L"x\xDC00y", L"Cannot set the name x\xDC00y in the data storage: a name cannot hold control characters, half of a "
                  L"surrogate pair, U+FFFE or U+FFFF."},
    {L"x\x0001y", L"Cannot set the name x\x0001y in the data storage: a name cannot hold control characters, half of a "
                  L"surrogate pair, U+FFFE or U+FFFF."},
    {L"x\x001Fy", L"Cannot set the name x\x001Fy in the data storage: a name cannot hold control characters, half of a "
                  L"surrogate pair, U+FFFE or U+FFFF."},
    {L"x\xFFFEy", L"Cannot set the name x\xFFFEy in the data storage: a name cannot hold control characters, half of a "
                  L"surrogate pair, U+FFFE or U+FFFF."},
    {L"x\xFFFFy", L"Cannot set the name x\xFFFFy in the data storage: a name cannot hold control characters, half of a "
                  L"surrogate pair, U+FFFE or U+FFFF."},
};

TEST_F(DataStoreBrowser, AHostCannotGiveANameThatTheConfigurationWouldNotGiveBack)
{
    const DispatchDriver store = m_host.Element(L"a");
    for (const NameCase& refused : kUnstorableNames)
    {
        const std::wstring& name = refused.name;
        EXPECT_TRUE(
            Raised(store.Put(L"Name", name.c_str()), 235, L"Cannot set the name " + name + L" in the data storage."));
        EXPECT_EQ(TextOf(store, L"Name"), L"a");
    }
    EXPECT_EQ(Stored(), L"b,index,C,a");

    // Each comes back unit for unit, from the file as from the element.
    for (const std::wstring name : {L"x\xD83D\xDE00y", L"x\ty", L"x\ny", L"x\ry"})
    {
        // A whole surrogate pair passes, and so do tab, line feed and carriage return, the control
        // characters below U+0020 that XML allows. Each name is set over the one before.
        EXPECT_TRUE(Succeeded(store.Put(L"Name", name.c_str())));
        EXPECT_EQ(TextOf(store, L"Name"), name);
        EXPECT_EQ(Stored(), L"b,index,C," + name);
    }
}

TEST_F(DataStoreBrowser, TheUserIsToldWhichCharactersANameCannotHold)
{
    for (const auto& [name, message] : kUnstorableNames)
    {
        const ExpectedMessageBox refusal(IDOK, name == kUnstorableNames[0].name ? L"data-store-name-unstorable" : L"");
        // A refusal leaves the row under its old name, so the next round finds a again.
        RenameByPasting(L"a", name);
        EXPECT_EQ(refusal.Text(), message);
        EXPECT_EQ(m_host.Rows(), L"a,C,b");
    }
    EXPECT_EQ(Stored(), L"b,index,C,a");

    RenameByPasting(L"a", L"x\xD83D\xDE00y");
    EXPECT_EQ(Stored(), L"b,index,C,x\xD83D\xDE00y");
}

// As in the system's own lists a row stays current: the one before the removed row, else the one after it.
TEST_F(DataStoreBrowser, TheDeleteKeyLeavesARowCurrent)
{
    m_host.Element(L"C").Put(L"Protected", 0);
    // The row removed, the rows left, the row then current and the events. From a, C, b the
    // removal of C falls back to a; a has no row before it, so b follows; after b nothing is left
    // and the event carries no element.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L"C", L"a,b", L"a", L"a,0;"},
        {L"a", L"b", L"b", L"b,0;"},
        {L"b", L"", L"", L"-,0;"},
    };
    for (const auto& [removed, rows, current, events] : cases)
    {
        m_host.Choose(removed);
        m_host.Events().Clear();
        {
            const ExpectedMessageBox question(IDOK);
            PressKey(VK_DELETE);
        }
        EXPECT_EQ(m_host.Rows(), rows);
        EXPECT_EQ(m_host.TakeEvents(12), events) << hv::qar::NarrowString(removed).c_str();
        EXPECT_EQ(m_host.Selected(), current);
        // With the list empty there is no focused element, which the comparison below takes as an
        // empty name.
        const DispatchDriver focused(m_host.Dispatch().Get(L"FocusedElement").ToObject());
        EXPECT_EQ(focused ? TextOf(focused, L"Name") : std::wstring(), current);
        if (std::wstring_view(removed) == L"a")
            Photograph(L"data-stores-first-deleted");
    }
    EXPECT_EQ(Stored(), L"index");
}

// A host may let go of the control when it hears where the focus went, by whatever road the deletion came.
TEST_F(DataStoreBrowser, ADeletionSurvivesAHostThatClosesTheControlWhenTheFocusMoves)
{
    const std::pair<const wchar_t*, std::function<void(ListHost&)>> roads[] = {
        {L"key", [](ListHost&) { PressKey(VK_DELETE); }},
        {L"menu", [](ListHost& host) { host.UseMenu(L"C", L"Remove"); }},
        {L"script", [](ListHost& host) { EXPECT_TRUE(Succeeded(host.Dispatch().Call(L"Delete"))); }},
    };
    for (const auto& [road, remove] : roads)
    {
        // Each road needs a configuration and a control of its own, because the one before ends
        // with its control closed and C removed.
        const PrivateConfiguration configuration{kSections};
        ListHost host{kDataStoreBrowser};
        host.Element(L"C").Put(L"Protected", 0);
        host.Choose(L"C");
        std::wstring heard;
        // Closes the control from within the event, while the call that deletes is still running.
        // The handler is set after the choice of C, so it hears only where the deletion moves the
        // focus.
        host.Events().On(12, [&](const DispatchArguments& given) {
            heard += TextOf(DispatchDriver(given.ToObject(0)), L"Name") + L";";
            host.CloseControl();
        });
        {
            const ExpectedMessageBox question(IDOK);
            remove(host);
        }
        // The window may go only after the call has returned, so messages are pumped until it has.
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(host.List()); })) << road;
        EXPECT_EQ(heard, L"a;") << road;
        EXPECT_EQ(configuration.Names(L"/#store_definition"), L"b,index,a") << road;
    }
}

// A deletion ends a renaming that is under way: the name typed so far goes nowhere.
TEST_F(DataStoreBrowser, ADeletionEndsTheRenamingOfTheRow)
{
    m_host.PassKeysToDialogManager();
    ASSERT_NO_FATAL_FAILURE(BeginRenamingByKey(L"a"));
    TypeText(L"half");
    m_host.Events().Clear();
    {
        const ExpectedMessageBox question(IDOK);
        EXPECT_TRUE(Succeeded(m_host.Dispatch().Call(L"Delete")));
        EXPECT_EQ(question.Text(), L"Do you really want to remove the a data store?");
    }
    EXPECT_FALSE(ListView_GetEditControl(m_host.List()));
    // The removed row was the first, so the focus goes to the one after it.
    EXPECT_EQ(m_host.TakeEvents(12), L"C,0;");
    // No edit is left to take this Enter; if one were, "half" would turn up in the rows or in the
    // file.
    PressKey(VK_RETURN);
    EXPECT_EQ(m_host.Rows(), L"C,b");
    EXPECT_EQ(Stored(), L"b,index,C");
    EXPECT_EQ(m_host.Selected(), L"C");
}

TEST_F(DataStoreBrowser, F2EditsTheNameOfTheFocusedDataStoreUnlessItIsProtected)
{
    ASSERT_NO_FATAL_FAILURE(BeginRenamingByKey(L"b"));
    TypeText(L"beta");
    PressKey(VK_RETURN);
    EXPECT_EQ(m_host.Rows(), L"a,C,beta");
    EXPECT_EQ(Stored(), L"beta,index,C,a");

    m_host.Choose(L"C");
    m_host.Events().Clear();
    PressKey(VK_F2);
    EXPECT_FALSE(ListView_GetEditControl(m_host.List()));
    // The key goes to the host as an event instead of opening an edit: 113 is the code of F2.
    EXPECT_EQ(m_host.TakeEvents(14), L"C,113,0;");
    EXPECT_EQ(Stored(), L"beta,index,C,a");
}

// A form host offers each key to the control first, and gives what it leaves to the dialog manager.
TEST_F(DataStoreBrowser, F2AndTheKeysOfTheEditAreTheListsInAFormHost)
{
    m_host.PassKeysToDialogManager();
    ASSERT_NO_FATAL_FAILURE(BeginRenamingByKey(L"b"));
    TypeText(L"beta");
    PressKey(VK_RETURN);
    PressKey(VK_F2);
    TypeText(L"gamma");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(m_host.Rows(), L"a,C,beta");

    // Counts how often a key was left to the dialog manager. F2 has to stay with the control as
    // well as the two keys that end an edit.
    const auto countLeft = [&](WPARAM key) { return std::ranges::count(m_host.KeysLeft(), key); };
    EXPECT_EQ(countLeft(VK_F2) + countLeft(VK_RETURN) + countLeft(VK_ESCAPE), 0);
    EXPECT_EQ(m_host.HostCommands(), std::vector<UINT>{});
}

// Ctrl+C, Ctrl+X and Ctrl+V are the edit's while a name is edited, also in a form.
TEST_F(DataStoreBrowser, TheEditOfANameCopiesCutsAndPastesItsText)
{
    for (const auto& [isForm, name] : {std::pair{false, L"b"}, std::pair{true, L"a"}})
    {
        m_host.PassKeysToDialogManager(isForm);
        ASSERT_NO_FATAL_FAILURE(BeginRenamingByKey(name));
        m_host.Events().Clear();
        // For b: copying gives "b", pasting at the end makes "bb", and Shift+Home selects all of
        // it for the cut. Two pastes of "bb" then make "bbbb".
        PressKey('C', {VK_CONTROL});
        EXPECT_EQ(ClipboardText(), name);
        PressKey(VK_END);
        PressKey('V', {VK_CONTROL});
        PressKey(VK_HOME, {VK_SHIFT});
        PressKey('X', {VK_CONTROL});
        EXPECT_EQ(ClipboardText(), std::wstring(name) + name);
        PressKey('V', {VK_CONTROL});
        PressKey('V', {VK_CONTROL});
        PressKey(VK_RETURN);
        // The keys belong to the edit alone, so the host hears of none of them.
        EXPECT_EQ(m_host.Events().Ids(), std::vector<DISPID>{});
    }
    EXPECT_EQ(m_host.Rows(), L"aaaa,C,bbbb");
    EXPECT_EQ(Stored(), L"bbbb,index,C,aaaa");
    EXPECT_EQ(m_host.KeysLeft(), std::vector<WPARAM>{});
    EXPECT_EQ(m_host.HostCommands(), std::vector<UINT>{});
}

TEST_F(DataStoreBrowser, PropertiesStoreWhatTheUserConfirms)
{
    const DispatchDriver store = m_host.Element(L"b");
    // Both rounds type "south". Cancel has to leave "north" in the element and in the file, and
    // only OK stores the new server.
    for (const auto& [button, server] : {std::pair(IDCANCEL, L"north"), std::pair(IDOK, L"south")})
    {
        const ExpectedDialog dialog(L"Data store properties [b]", [&](HWND window) {
            EnterServer(window, L"south");
            ClickItem(window, button);
        });
        EXPECT_EQ(m_host.Dispatch().Call(L"EditProperties", store.get()).ToLong(), button == IDOK);
        for (const std::wstring& holder : {TextOf(store, L"StoreDefinition"), m_configuration.ReadFile()})
            EXPECT_NE(holder.find(L"<server>" + Exact(server) + L"<"), std::wstring::npos);
    }
    // No row was clicked: editing the properties of an element also selects its row.
    EXPECT_EQ(m_host.Selected(), L"b");
}

TEST_F(DataStoreBrowser, TheOtherModeListsTheIndexes)
{
    porvInit();
    // There is no control here to start the runtime, so the test does it. Declared before the
    // collection, the cleanup runs after the collection has been released.
    const ScopeExit cleanUp(&porvCleanup);
    const auto stores = MakeObject<CDSBElementCollImpl>();
    // The mode is set before the reload, which then brings in the one store of the IndexService
    // and none of the other three.
    stores->SetMode(StoreBrowserMode::Indexes);
    stores->Reload();
    ASSERT_EQ(stores->GetAll().size(), 1u);
    EXPECT_TRUE(stores->Find(L"index"));
}

} // namespace
