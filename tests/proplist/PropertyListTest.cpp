/*
 * Drives the list's grid directly, with the fixture acting as the client that receives its events.
 * SetUp creates the grid as a child of a test window and shows the pump under its own property
 * names; tests then click, type, drag and read cells back. The client notes most calls in one list
 * of texts, and flags make it show a menu, veto a copy or release the list during a call. Copied,
 * pasted and dropped data is read back as conditions and compared as text. Row 0 is the header,
 * and properties start at row 1.
 */
#include "FakeElement.h"
#include "automation/Errors.h"
#include "main/Text.h"
#include "module/transfer/ClipboardFormats.h"
#include "module/transfer/MenuPoints.h"
#include "proplist/PropertyListImpl.h"
#include "resources/grid/Ids.h"
#include "resources/proplist/Ids.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"
#include "support/TestWindow.h"

#include <widgets/Grid.h>
#include <winkit/Resources.h>

using hv::transportData::ITransportDataCollImpl;

namespace
{

using Texts = std::vector<std::wstring>;

/// "entity.attribute=value" for each.
Texts ConditionsOn(IDataObject* data)
{
    Texts texts;
    ComPtr<hv::orv::IQueryConditionList> list;
    // Data without conditions gives the same empty result as an empty list, so callers cannot tell
    // the two apart.
    if (FAILED(ReadConditionsFromDataObject(data, list.put())))
        return texts;
    // Next gives null at the end of the list, which ends the loop.
    while (const auto condition = Adopt(list->Next()))
    {
        Variant value;
        *value.put() = condition->GetValue();
        texts.push_back(
            Exact(condition->GetEntity() + L"." + condition->GetAttribute() + L"=" + VariantToStringBase(value)));
    }
    return texts;
}

Texts ConditionsOnClipboard()
{
    ComPtr<IDataObject> data;
    // A failure is recorded but does not stop the helper.
    EXPECT_EQ(OleGetClipboard(data.put()), S_OK);
    return ConditionsOn(data.get());
}

// Takes whatever is dropped. DragEnter and DragOver leave the proposed effect alone, so the drop
// goes through, and Drop notes the effects that the source allowed.
class DropTarget : public ComObject<IDropTarget>
{
public:
    Texts dropped;
    DWORD allowed = 0;

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragLeave() noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) noexcept override
    {
        dropped = ConditionsOn(data);
        allowed = *effect;
        return S_OK;
    }
};

class PropertyList : public testing::Test, public IPropertyListEventsClient
{
protected:
    /// Counts the requests for a menu that get past the grid.
    struct Host : TestWindow
    {
        using TestWindow::TestWindow;
        void OnContextMenu(HWND, CPoint) override { ++menuRequests; }
        int menuRequests = 0;
    };

    void SetUp() override
    {
        // The grid is 200 pixels high in a window of 300, which leaves a strip below it for drops.
        ASSERT_TRUE(m_list->Create({0, 0, 400, 200}, &m_host, 1));
        m_list->SetElement(MakePump().get());
        // Display names are on by default; turning them off makes the rows read b, a, C.
        m_list->SetUseDisplayNames(false);
    }

    void TearDown() override { OleSetClipboard(nullptr); }

    // Fetched anew at each use, because a test may destroy the window and create another.
    widgets::Grid& Grid() { return static_cast<widgets::Grid&>(*m_list->GetWnd()); }
    // The centre of a cell in screen coordinates. The cell has to be in view, as the rectangle of
    // one scrolled away is empty.
    CPoint At(int row, int col) { return Grid().ClientToScreen(Grid().RectOf({row, col}).Center()); }
    std::wstring Text(int row, int col) { return *Grid().ComposeStyle({row, col}).value; }

    // The names from row 1 on without separators, so the pump reads "baC".
    std::wstring Names()
    {
        std::wstring names;
        for (int row = 1; row <= Grid().GetRowCount(); ++row)
            names += Text(row, 0);
        return names;
    }

    void HelpClicked(BSTR helpId) override { m_calls.push_back(L"help " + Exact(helpId)); }
    void Paste(IDataObject* data, const String& where) override
    {
        m_calls.push_back(L"paste " + Exact(where));
        m_pasted = ConditionsOn(data);
    }

    void ShowingContextMenu(const String& attribute, IMenuPointsImpl* menu, bool* show) override
    {
        m_calls.push_back(L"menu " + Exact(attribute));
        // The ID is above 65535 and would not survive being cut to 16 bits on its way through a
        // menu command.
        menu->Add(L"Look up", 70000);
        *show = m_showsMenu;
        // Drops the fixture's reference while the list is still in the middle of this call.
        if (m_letsGo)
            m_list.reset();
    }

    void ContextMenuPointSelected(const String& attribute, IMenuPointImpl* point) override
    {
        m_calls.push_back(Exact(point->GetText() + L" " + attribute));
    }

    // Emptying the collection is how a client refuses a copy or, through Drag, a drag.
    void Copy(ITransportDataCollImpl* collection) override
    {
        if (m_vetoes)
            collection->RemoveAll();
    }

    // Notes the effect as it came in, then replaces it, so a test can tell whether the client's
    // choice reaches the drop target.
    void Drag(ITransportDataCollImpl* collection, DWORD keyState, DWORD* effect) override
    {
        m_calls.push_back(Exact(FormatString(L"drag %d %d", keyState, *effect)));
        *effect = DROPEFFECT_LINK;
        Copy(collection);
    }

    // Declared before the list, so the parent window is still there when the list is released.
    Host m_host{{400, 300}};
    ComPtr<IPropertyListImpl> m_list = CreatePropertyList(this);
    Texts m_calls;
    /// What the client read from the data object of the last paste.
    Texts m_pasted;
    bool m_showsMenu = false;
    bool m_vetoes = false;
    bool m_letsGo = false;
};

TEST_F(PropertyList, ShowsAnObjectUnderItsCaptionOrJustTheHeader)
{
    EXPECT_EQ(Text(0, 0), L"Properties");
    EXPECT_EQ(Text(0, 1), L"Pump (Device)");
    EXPECT_EQ(Text(2, 1), L"30");
    m_list->SetUseDisplayNames(true);
    EXPECT_EQ(Names(), L"YZX");

    // With no element the header row stays, but its caption is empty, and copy and paste no longer
    // reach the client.
    m_list->SetElement(nullptr);
    EXPECT_EQ(Text(0, 1), L"");
    EXPECT_FALSE(m_list->GetElement());
    EXPECT_TRUE(Picture(Grid().Handle()).IsPlain({0, Grid().RectOf({0, 0}).bottom, 400, 200}));
    Click(At(0, 0));
    PressKey('C', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(PropertyList, EitherHeaderSortsInTheDirectionLastUsed)
{
    // A point on the arrow near the right end of the first header; it has to sort just as the rest
    // of the cell does.
    const CPoint sortImage = Grid().ClientToScreen(CPoint(Grid().GetColWidth(0) - 12, 8));
    Click(sortImage);
    EXPECT_EQ(Names(), L"abC");
    Click(At(0, 0));
    EXPECT_EQ(Names(), L"Cba");
    // The direction is kept when the other header is clicked: names were descending, so values now
    // descend too.
    Click(At(0, 1));
    EXPECT_EQ(Names(), L"abC") << "30, 10, 9";
    // A click on a property row leaves the order alone.
    Click(At(1, 1));
    EXPECT_EQ(Names(), L"abC");

    m_list->SetElement(MakePump().get());
    // Ascending this time: 9, 10, 30 belong to C, b and a.
    Click(At(0, 1));
    EXPECT_EQ(Names(), L"Cba") << "9, 10, 30";
    DoubleClick(At(0, 1));
    EXPECT_EQ(Names(), L"Cba");
}

// A click anywhere on the "Properties" header sorts, and so the cursor says over all of it, not only over the arrow at
// its right end.
TEST_F(PropertyList, TheSortCursorShowsOverTheWholeSortCell)
{
    // The first column is 160 pixels wide, so 3, 60 and 150 lie on its header and 250 on the other
    // one. Height 26 is already in the first property row.
    const HCURSOR sort = LoadCursorResource(IDC_SORT_CURSOR);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const struct
    {
        POINT at;
        HCURSOR cursor;
    } points[] = {
        {{3, 8}, sort}, {{60, 8}, sort}, {{150, 8}, sort}, {{250, 8}, arrow}, {{60, 26}, arrow}, {{60, 4}, sort},
    };
    for (const auto& [at, cursor] : points)
    {
        MoveMouse(Grid().ClientToScreen(CPoint(at)));
        EXPECT_EQ(GetCursor(), cursor) << at.x << "," << at.y;
    }

    Click(Grid().ClientToScreen(CPoint(60, 8)));
    EXPECT_EQ(Names(), L"abC");
    EXPECT_EQ(GetCursor(), sort);
    m_list->SetElement(nullptr);
    // One pixel beside the last point, so that this is a real move. With nothing to sort, the
    // plain arrow has to return.
    MoveMouse(Grid().ClientToScreen(CPoint(61, 8)));
    EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(PropertyList, OnlyTheInnerBoundaryMovesAndNotBelowElevenPixels)
{
    // Returns the width of the first column after the drag. The leading colons are needed because
    // the fixture's own Drag hides the helper of that name.
    const auto dragBoundary = [&](int from, int to) {
        ::Drag(Grid().ClientToScreen(CPoint(from, 8)), Grid().ClientToScreen(CPoint(to, 8)));
        return Grid().GetColWidth(0);
    };
    // Ten pixels is refused and the old width stays, rather than being limited to the minimum;
    // eleven is accepted.
    EXPECT_EQ(dragBoundary(160, 10), 160);
    EXPECT_EQ(dragBoundary(160, 11), 11);
    EXPECT_EQ(dragBoundary(11, 100), 100);
    // Pulling at the right edge of the grid changes nothing.
    EXPECT_EQ(dragBoundary(399, 50), 100);
    // The drags began and ended on the header, yet none of them counted as a click that sorts.
    EXPECT_EQ(Names(), L"baC");

    // The split keeps its proportion: 100 of 400 pixels become 50 of 200.
    m_list->Move(200, 200);
    EXPECT_EQ(Grid().GetColWidth(0), 50);
    EXPECT_EQ(Grid().GetColWidth(1), 150);
}

TEST_F(PropertyList, OnlyATextThatIsCutOffGetsATipEvenInASecondWindow)
{
    // As it happens to a control whose container has destroyed its window.
    Grid().DestroyWindow();
    ASSERT_TRUE(m_list->Create({0, 0, 400, 200}, &m_host, 1));

    const std::wstring longText = L"This value goes on for so long that no column of this grid could show all of it";
    m_list->SetElement(MakeElement({{L"short", Variant(1)}, {L"long", Variant(longText)}}).get());
    EXPECT_EQ(Grid().ComposeStyle({1, 1}).toolTip, L"");

    // The pointer first rests on the short value, which must not bring up a tip, and then moves to
    // the long one.
    MoveMouse(At(1, 1));
    MoveMouse(At(2, 1));
    HWND tip = nullptr;
    // A tip appears after a delay, so the test keeps pumping messages. The window found last stays
    // in tip for the measurements below.
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tip = FindWindowW(TOOLTIPS_CLASSW, nullptr)); }));
    Photograph(L"property-tip");
    CRect rect;
    GetWindowRect(tip, &rect);
    // Narrow but higher than one line, so the long text has been wrapped.
    EXPECT_LT(rect.Width(), 280);
    EXPECT_GT(rect.Height(), 26);
}

TEST_F(PropertyList, OneRequestGivesOneMenuForThePropertyUnderIt)
{
    // The client must still be given the property's own name, as the expected calls show.
    m_list->SetUseDisplayNames(true);
    RightClick(At(2, 1));
    RightClick(At(0, 1));
    RightClick(At(3, 1) + CSize(0, 50));
    Click(At(3, 1));
    PressKey(VK_APPS);
    PressKey(VK_UP);
    PressKey(VK_F2);
    PressKey('M', {VK_CONTROL});
    // In order: row 2, the header, the empty area below the rows, the menu key on row 3, and
    // Ctrl+M after moving up to row 2. Where there is no property the name is empty.
    EXPECT_EQ(m_calls, (Texts{L"menu a", L"menu ", L"menu ", L"menu C", L"menu a"}));

    m_calls.clear();
    m_showsMenu = true;
    // Set up before the click, because an open menu holds up the call until something is chosen.
    const ExpectedMenu menu(L"Look up");
    RightClick(At(1, 0));
    EXPECT_EQ(menu.Texts(), Texts{L"Look up"});
    EXPECT_EQ(m_calls, (Texts{L"menu b", L"Look up b"}));
    // The grid has used up the requests, so its parent must not get them too, or a second menu
    // could open.
    EXPECT_EQ(m_host.menuRequests, 0);
}

TEST_F(PropertyList, TheMenuKeyBringsTheCurrentPropertyBackIntoView)
{
    const ComPtr<FakeElement> element = MakePump();
    // Keeps the three pump properties and adds 97 more, enough to scroll.
    element->properties.resize(100, {L"other", Variant(0)});
    m_list->SetElement(element.get());
    Click(At(2, 1));
    TurnWheel(At(2, 1), -10);
    // Makes sure that row 2 really is out of view, without which the key press would prove
    // nothing.
    ASSERT_TRUE(Grid().RectOf({2, 1}).IsEmpty());
    PressKey(VK_APPS);
    EXPECT_EQ(m_calls, Texts{L"menu a"});
}

TEST_F(PropertyList, AClientMayReleaseTheGridWhileItIsBeingCalled)
{
    // Noted first, since Grid() must not be called once the client has released the list.
    const HWND window = Grid().Handle();
    m_letsGo = true;
    RightClick(At(1, 1));
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(PropertyList, AnElementMayEmptyTheGridWhileItIsBeingRead)
{
    const ComPtr<FakeElement> element = MakePump();
    m_list->SetElement(element.get());
    // Set after the element is shown, so that the read of the cell below sets it off. The list
    // then loses its element in the middle of asking it for the count, and the cell has to come
    // out empty.
    element->onCount = [&] { m_list->SetElement(nullptr); };
    EXPECT_EQ(Text(1, 1), L"");
    EXPECT_EQ(Grid().GetRowCount(), 0);
}

TEST_F(PropertyList, CopyPutsTheSelectedRowsOnTheClipboardUnlessTheClientEmptiesThem)
{
    m_list->SetUseDisplayNames(true);
    Click(At(3, 0));
    Click(At(1, 0), {VK_CONTROL});
    PressKey('C', {VK_CONTROL});
    // The conditions come in the order of the clicks, row 3 before row 1, and carry the
    // properties' own names although display names are shown.
    EXPECT_EQ(ConditionsOnClipboard(), (Texts{L"Device.C=9", L"Device.b=10"}));

    Click(At(2, 1));
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(ConditionsOnClipboard(), Texts{L"Device.a=30"});

    // The client now empties the collection. Row 1 would give b=10, but the clipboard must keep
    // the a=30 of the copy before.
    m_vetoes = true;
    Click(At(1, 1));
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(ConditionsOnClipboard(), Texts{L"Device.a=30"});
}

TEST_F(PropertyList, NumbersOfEveryWidthKeepTheirValueInACondition)
{
    // Makes a number of exactly the wanted type by converting a double, and reports a conversion
    // that fails.
    const auto number = [](double value, VARTYPE type) {
        Variant converted(value);
        EXPECT_EQ(VariantChangeType(&converted, &converted, 0, type), S_OK);
        return converted;
    };
    // 4000000000 is above 2147483647, so read as a signed 32-bit number it would turn into
    // -294967296.
    m_list->SetElement(
        MakeElement({{L"short", number(-3, VT_I2)}, {L"float", number(0.5, VT_R4)}, {L"large", number(4e9, VT_UI4)}})
            .get());
    Click(At(1, 0));
    Click(At(3, 0), {VK_SHIFT});
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(ConditionsOnClipboard(), (Texts{L"Device.short=-3", L"Device.float=0.5", L"Device.large=4000000000"}));
}

// The grid shows a 64-bit integer in all its digits, which its double does not hold; copies and sorting take the
// double, as scripts do.
TEST_F(PropertyList, A64BitIntegerShowsAllItsDigitsAndCopiesAndSortsAsItsDouble)
{
    // The values sit at the limits: max is 2^64 - 1, half is 2^63, top and bottom are the ends of
    // int64, and odd is 2^53 + 1, the first whole number that a double cannot hold.
    const ComPtr<IRuntimeStore> store = MakeStore(MakeCache(LR"(
        entity E { name: string  max: uint64  none: uint64  half: uint64  seven: uint64
                   top: int64  bottom: int64  odd: int64  gone: int64 }
        E@1 { name = e  max = 18446744073709551615  none = NoValue  half = 9223372036854775808  seven = 7
              top = 9223372036854775807  bottom = -9223372036854775808  odd = 9007199254740993  gone = NoValue })"));
    m_list->SetInstance(InstanceObject(store, L"E", 1).get());
    EXPECT_EQ(Names(), L"namemaxnonehalfseventopbottomoddgone");
    Texts values;
    for (int row = 1; row <= 9; ++row)
        values.push_back(Text(row, 1));
    EXPECT_EQ(values, (Texts{L"e", L"18446744073709551615", L"NOVALUE", L"9223372036854775808", L"7",
                             L"9223372036854775807", L"-9223372036854775808", L"9007199254740993", L"NOVALUE"}));

    Click(At(2, 0));
    Click(At(8, 0), {VK_SHIFT});
    PressKey('C', {VK_CONTROL});
    // Fifteen significant digits remain of each large number, so half and top copy as the same
    // text. A missing value gives an empty one.
    EXPECT_EQ(ConditionsOnClipboard(),
              (Texts{L"E.max=1.84467440737096E+19", L"E.none=", L"E.half=9.22337203685478E+18", L"E.seven=7",
                     L"E.top=9.22337203685478E+18", L"E.bottom=-9.22337203685478E+18", L"E.odd=9.00719925474099E+15"}));

    Click(At(0, 1));
    // As doubles half and top are both 2^63, so they keep their given order although top is
    // smaller by one. The two missing values stand between bottom and seven, and the text comes
    // last.
    EXPECT_EQ(Names(), L"bottomnonegonesevenoddhalftopmaxname");
    Photograph(L"property-list-int64");
}

// An element's own values are shown; the digits of its instance's 64-bit integer only where the element gives that
// integer, as a double.
TEST_F(PropertyList, AnElementShowsItsOwnValuesAndTheDigitsOnlyOfItsInstancesIntegers)
{
    const ComPtr<IRuntimeStore> store =
        MakeStore(MakeCache(LR"(entity E { name: string  top: int64  odd: int64  five: int64 }
        E@1 { name = e  top = 9223372036854775807  odd = 9007199254740993  five = 5 })"));
    // The first double rounds to 2^63, just as the instance's top does, so its digits are shown.
    // 2.5 and 6 differ from the instance's odd and five and are shown as they are, and so is the
    // text.
    const ComPtr<FakeElement> element = MakeElement({{L"top", Variant(9223372036854775807.0)},
                                                     {L"odd", Variant(2.5)},
                                                     {L"five", Variant(6.0)},
                                                     {L"name", Variant(L"host's")}});
    element->instance = InstanceObject(store, L"E", 1);
    m_list->SetElement(element.get());
    EXPECT_EQ((Texts{Text(1, 1), Text(2, 1), Text(3, 1), Text(4, 1)}),
              (Texts{L"9223372036854775807", L"2.5", L"6", L"host's"}));
    Photograph(L"property-list-element-values");
}

TEST_F(PropertyList, PasteAndHelpGoToTheClient)
{
    Click(At(2, 1));
    PressKey('V', {VK_CONTROL});
    // Cutting is not offered: the key must leave no trace in the calls.
    PressKey('X', {VK_CONTROL});
    PressKey(VK_F1);
    EXPECT_EQ(m_calls, (Texts{L"paste a", L"help VEXA_SEARCH_PROPERTY_WINDOW"}));
}

TEST_F(PropertyList, APasteGivesBackEveryCharacterThatWasCopied)
{
    using namespace std::string_view_literals;
    // The literal needs its sv suffix, or the text would end at the null character inside it. The
    // bar keeps two lone surrogates from forming a pair; a real pair follows. Several of these
    // characters are not allowed in XML, and "]]>" would close a CDATA section.
    const std::wstring_view awkward = L"a\x01\r\n\0\xFFFE\xFFFF\xD800|\xDC00\xD83D\xDE00\xE000]]><&>\"'"sv;
    // Guards the literal itself: a shorter length would mean that the text was cut off at the
    // null.
    ASSERT_EQ(awkward.size(), 21u);
    m_list->SetElement(MakeElement({{L"tag\x1F\xE000", Variant(awkward)}, {L"plain", Variant(L"\r\n")}}).get());
    Click(At(1, 0));
    Click(At(2, 0), {VK_SHIFT});
    PressKey('C', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    // Both rows were copied, but the paste names one place, the row clicked last.
    EXPECT_EQ(m_calls, Texts{L"paste plain"});
    EXPECT_EQ(m_pasted, (Texts{L"Device.tag\x1F\xE000=" + std::wstring(awkward), L"Device.plain=\r\n"}));
}

TEST_F(PropertyList, RowsAreDraggedOutOnlyWhileThatIsEnabled)
{
    const auto target = MakeObject<DropTarget>();
    ASSERT_EQ(RegisterDragDrop(m_host.Handle(), target.get()), S_OK);
    // In the parent window below the grid, where the drop target is registered.
    const CPoint below = m_host.ClientToScreen(CPoint(50, 250));
    ::Drag(At(2, 0), below);
    EXPECT_TRUE(m_calls.empty());

    m_list->SetEnableDragDrop(true);
    // While dragging is enabled the cursor over a row says so before a button is pressed.
    MoveMouse(At(1, 0));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_PROPLIST_DRAG_CURSOR));
    ::Drag(At(1, 0), below);
    // The key state is MK_LBUTTON and the effect offered to the client is DROPEFFECT_COPY, both 1.
    // The target then sees the link effect that the client chose instead.
    EXPECT_EQ(m_calls, Texts{L"drag 1 1"});
    EXPECT_EQ(target->dropped, Texts{L"Device.b=10"});
    EXPECT_EQ(target->allowed, DWORD{DROPEFFECT_LINK});

    // Extends the selection from row 1 to row 2. A drag that starts inside the selection must take
    // both rows and not reduce it to the one under the mouse.
    Click(At(2, 0), {VK_SHIFT});
    ::Drag(At(2, 1), below);
    EXPECT_EQ(target->dropped, (Texts{L"Device.b=10", L"Device.a=30"}));

    m_vetoes = true;
    ::Drag(At(3, 0), below);
    // The client is asked a third time, but its veto stops the drag, so the target still holds the
    // two rows from before.
    EXPECT_EQ(m_calls.size(), 3u);
    EXPECT_EQ(target->dropped.size(), 2u);
    RevokeDragDrop(m_host.Handle());
}

TEST_F(PropertyList, RefreshRereadsTheInstanceAndOneThatIsGoneEmptiesTheGrid)
{
    TemporaryFile file;
    // Rewrites the whole file with the same schema, so the tests below differ just in the
    // instances.
    const auto write = [&](const char* instances) {
        file.Write(std::string("schema \"S\"\nentity Unit { id: int64  name: string }\n") + instances + "\nend\n");
    };
    write("Unit@1 { name = \"old\" }");
    const ComPtr<IRuntimeStore> store = OpenStoreFile(file.Path());
    m_list->SetInstance(InstanceObject(store, L"Unit", 1).get());

    write("Unit@1 { name = \"new\" }");
    // The list's own Refresh has to bring in the new file content, for the caption as well as for
    // the row.
    m_list->Refresh();
    EXPECT_EQ(Text(0, 1), L"new (Unit)");
    EXPECT_EQ(Text(2, 1), L"new");

    write("");
    // Here the store is refreshed and not the list. The grid finds out at its next redraw that the
    // instance is gone, and lets go of it.
    store->Refresh();
    Grid().Redraw();
    EXPECT_EQ(Grid().GetRowCount(), 0);
    EXPECT_FALSE(m_list->GetInstance());
}

} // namespace
