/*
 * Works on the cells of a grid in a host window, through real typing, clicks and pastes. The
 * fixture changes how cells look and behave by a restyle function that the grid calls for each
 * cell, and by registering controls under an id. Editing tests then compare the table behind the
 * grid or the editor's text. Image tests count pixels of pure red, green and blue, since each
 * image is a square of one colour.
 */
#include "TableGrid.h"
#include "framework/gui/grid/OrvGridSortCtrl.h"
#include "framework/gui/grid/ToBaseGridEditCtrl.h"
#include "main/Text.h"
#include "resources/grid/Ids.h"
#include "resources/proplist/Ids.h"
#include "support/Screen.h"

#include <winkit/Resources.h>

using namespace sharedsource;
using namespace widgets;

namespace
{

class GridCells : public TableGridTest
{
protected:
    static constexpr GridControlId kImageControl = 1;

    /// The clipboard as another program would leave it.
    void CopyText(const wchar_t* text)
    {
        // Several lines are needed for the edit window to keep the line breaks of the text.
        const HWND edit =
            CreateWindowW(WC_EDITW, text, WS_CHILD | ES_MULTILINE, 0, 0, 99, 99, m_host.Handle(), {}, {}, {});
        // WM_COPY takes the selection, so the whole text is selected first.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, WM_COPY, 0, 0);
        DestroyWindow(edit);
    }

    GridEditor& Edit(const GridStyle& style)
    {
        // Drops what the previous case typed or pasted, so that it does not reach the table.
        m_grid.EndEdit(false);
        // The style is copied, because the grid keeps this function and calls it after Edit has
        // returned.
        m_grid.restyle = [style](Cell, GridStyle& own) { own.Inherit(style); };
        m_grid.SetCurrentCell({1, 1});
        return *m_grid.BeginEdit();
    }

    void UseImageControl(Cell where, std::unique_ptr<GridControl> control)
    {
        // Registering under the same id again replaces the previous control, so a test can call
        // this repeatedly.
        m_grid.RegisterControl(kImageControl, std::move(control));
        m_grid.restyle = [where](Cell cell, GridStyle& style) {
            if (cell == where)
                style.control = kImageControl;
        };
        m_grid.Redraw();
    }

    /// Squares of 8 pixels: red, green, blue.
    static CImageList Squares()
    {
        CImageList list({8, 8});
        // Each bitmap has 8 * 8 = 64 pixels of one colour. The mask colour occurs in none of them,
        // so no pixel becomes transparent.
        for (const DWORD pixel : {0xFF0000, 0x00FF00, 0x0000FF})
            list.Add(UniqueBitmap(CreateBitmap(8, 8, 1, 32, std::vector(64, pixel).data())).get(), RGB(1, 1, 1));
        return list;
    }

    int Pixels(COLORREF color) { return Picture(m_grid.Handle()).Count(color); }
};

TEST_F(GridCells, TypingIsStoredOnLeavingTheCellAndDroppedByEsc)
{
    Click(m_grid.At(1, 1));
    TypeText(L"bc!");
    // Home moves within the text instead of leaving the cell, so the a lands before bc; the
    // exclamation mark is not in the result.
    PressKey(VK_HOME);
    TypeText(L"a");
    PressKey(VK_DOWN);
    PressKey(VK_END);
    TypeText(L"x");
    // Return stores 2.1x and stays in the row: the Down after it leads to row 3, where Esc brings
    // back 3.1.
    PressKey(VK_RETURN);
    PressKey(VK_DOWN);
    TypeText(L"lost");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(m_grid.Column(1), (Texts{L"abc", L"2.1x", L"3.1", L"4.1", L"5.1"}));
    EXPECT_TRUE(m_grid.HasFocus());

    PressKey(VK_END);
    // With Ctrl the arrow stays in the editor even at the end of the text; without it, the arrow
    // goes on to the next cell.
    PressKey(VK_RIGHT, {VK_CONTROL});
    EXPECT_TRUE(m_grid.IsEditing({3, 1}));
    PressKey(VK_RIGHT);
    EXPECT_EQ(m_grid.GetCurrentCell(), (Cell{3, 2}));
}

TEST_F(GridCells, TheKeypadsCommaIsTypedAsAPoint)
{
    GridEditor& editor = Edit({});
    editor.SendMessage(WM_CHAR, L',');
    // Both messages carry the same comma, so the editor has to look at which key is held to tell
    // them apart.
    const KeyHeld keypad(VK_DECIMAL);
    editor.SendMessage(WM_CHAR, L',');
    EXPECT_EQ(Exact(editor.GetText()), L",.");
}

TEST_F(GridCells, PastedLineBreaksStayOnlyInCellsOfSeveralLines)
{
    CopyText(L"a\r\nb");
    // Breaks are kept with allowEnter, or with a scroll bar and no word wrap; a scroll bar with
    // word wrap is not enough. The paste replaces the cell's 1.1, except where the cell is
    // read-only.
    const std::pair<GridStyle, const wchar_t*> cases[] = {
        {{}, L"ab"},
        {{.wordWrap = true, .verticalScrollBar = true}, L"ab"},
        {{.wordWrap = false, .verticalScrollBar = true}, L"a\r\nb"},
        {{.allowEnter = true}, L"a\r\nb"},
        {{.readOnly = true}, L"1.1"},
    };
    for (const auto& [style, pasted] : cases)
    {
        GridEditor& editor = Edit(style);
        PressKey('V', {VK_CONTROL});
        EXPECT_EQ(Exact(editor.GetText()), pasted);
    }
}

TEST_F(GridCells, TheEditWindowScrollsTheWayItsTextNeeds)
{
    const struct
    {
        const wchar_t* text;
        GridStyle style;
        DWORD expected;
    } cases[] = {
        {L"a", {.wordWrap = false, .horizontalAlignment = DT_RIGHT}, ES_AUTOHSCROLL | ES_RIGHT},
        {L"far too long for its cell", {.wordWrap = false, .horizontalAlignment = DT_RIGHT}, ES_AUTOHSCROLL},
        {L"a\r\nb", {.wordWrap = false, .verticalScrollBar = true}, ES_AUTOHSCROLL | WS_VSCROLL},
        {L"a", {.wordWrap = true, .verticalScrollBar = true}, WS_VSCROLL},
        {L"far too long for its cell", {.wordWrap = true}, ES_AUTOHSCROLL},
    };
    // Makes the style calculation callable from here.
    struct Probe : ToBaseGridEditCtrl
    {
        using ToBaseGridEditCtrl::CalcEditStyle;
        using ToBaseGridEditCtrl::ToBaseGridEditCtrl;
    };
    // Takes the place of the normal edit control, so that the editor returned by Edit is a Probe
    // and the cast below holds.
    m_grid.RegisterControl(kEditControl, std::make_unique<Probe>(m_grid));
    for (const auto& [text, style, expected] : cases)
    {
        m_grid.table[0][0] = text;
        CRect room(0, 0, 70, 16);
        const DWORD windowStyle = static_cast<Probe&>(Edit(style)).CalcEditStyle(room, 26);
        EXPECT_EQ(windowStyle & (ES_AUTOHSCROLL | ES_RIGHT | WS_VSCROLL), expected) << text;
        // The room is passed by reference and enlarged from 16 to one more than the 26 given.
        EXPECT_EQ(room.bottom, 27);
    }
}

TEST_F(GridCells, AComboBoxStoresTheFirstColumnOfItsChoiceUnlessItsGridIsHidden)
{
    const GridStyle combo{.choices = Texts{L"1.1\tas it is", L"m\tmetre", L"s\tsecond"},
                          .control = kTabbedComboControl};
    GridEditor& editor = Edit(combo);
    PressKey(VK_F4);
    Photograph(L"grid-combo");
    PressKey(VK_F4);
    // Moves from 1.1 to the second choice, of which just the part before the tab is stored.
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    EXPECT_EQ(m_grid.table[0][0], L"m");
    EXPECT_FALSE(editor.IsWindowVisible());

    Edit(combo);
    // Selects s, but the grid is hidden before the focus leaves: the edit ends and m stays in the
    // table.
    PressKey(VK_DOWN);
    m_grid.ShowWindow(SW_HIDE);
    m_host.SetFocus();
    EXPECT_FALSE(m_grid.GetActiveEditor());
    EXPECT_EQ(m_grid.table[0][0], L"m");
}

TEST_F(GridCells, AnImageSitsBesideTheTextAndShowsItsState)
{
    using Layout = ToGridCtrlBmpTxt::Layout;
    const CImageList squares = Squares();
    const GridStyle style = m_grid.ComposeStyle({1, 1});
    const CRect cell(0, 0, 100, 20);
    const CRect plain = m_grid.GetControl(kStaticControl).GetCellRect(cell, style);

    const ToGridCtrlBmpTxt right(m_grid, {3, {10, 30}, ToGridCtrlBmpTxt::Alignment::Right}, squares.Handle());
    // Margin 3 and width 10 put the image at 100 - 3 - 10 = 87. Its height of 30 is cut to the
    // cell's 20, and the text loses 3 + 10 + 3 = 16.
    EXPECT_EQ(right.GetBitmapRect(cell), CRect(87, 0, 97, 20));
    EXPECT_EQ(right.GetCellRect(cell, style).right, plain.right - 16);

    auto left = std::make_unique<ToGridCtrlBmpTxt>(m_grid, Layout{2}, squares.Handle(), ButtonImageIndexes{2, 0, 1});
    // Without a size in the layout the image takes that of the list: 8 pixels, centred at (20 - 8)
    // / 2 = 6. The cell needs 2 + 8 + 2 = 12 more in width.
    EXPECT_EQ(left->GetBitmapRect(cell), CRect(2, 6, 10, 14));
    EXPECT_EQ(left->GetPreferredWidth(style), m_grid.GetControl(kStaticControl).GetPreferredWidth(style) + 12);

    UseImageControl({2, 2}, std::move(left));
    // The indexes 2, 0, 1 stand for normal, pressed and current cell: blue at first, green after
    // the click and red while the button is down on the image.
    EXPECT_EQ(Pixels(RGB(0, 0, 255)), 64);
    Click(m_grid.At(2, 2));
    EXPECT_EQ(Pixels(RGB(0, 255, 0)), 64);
    const CPoint image = m_grid.At(2, 2) - CSize(35, 0);
    Drag(image, image + CSize(1, 0), {}, [&] { EXPECT_EQ(Pixels(RGB(255, 0, 0)), 64); });
    EXPECT_EQ(Pixels(RGB(255, 0, 0)), 0);

    // Without indexes the first image, red, is shown even though the cell is current.
    UseImageControl({2, 2}, std::make_unique<ToGridCtrlBmpTxt>(m_grid, Layout{2}, squares.Handle()));
    EXPECT_EQ(Pixels(RGB(255, 0, 0)), 64);
}

TEST_F(GridCells, MappedBitmapsTakeTheColourOfButtonFaces)
{
    // Counts the pixels in the colour of button faces within the cell that holds the image, with
    // and without mapping.
    const auto faceOfImage = [&](bool mapColors) {
        UseImageControl({2, 2}, std::make_unique<ToGridCtrlBmpTxt>(m_grid, ToGridCtrlBmpTxt::Layout{},
                                                                   ButtonBitmapIds{IDB_PROPLIST_SORT}, mapColors));
        return Picture(m_grid.Handle()).Count(GetSysColor(COLOR_3DFACE), m_grid.RectOf({2, 2}));
    };
    EXPECT_EQ(faceOfImage(false), 0);
    EXPECT_GT(faceOfImage(true), 40);
}

TEST_F(GridCells, TheSortImageIsAButtonThatSelectsNoColumn)
{
    UseImageControl({0, 2}, std::make_unique<COrvGridSortCtrl>(m_grid, COrvGridSortCtrl::Layout{6}, Squares().Handle(),
                                                               ButtonImageIndexes{0}));
    const CPoint image = m_grid.At(0, 2) - CSize(30, 0);
    // What may be selected depends on where the mouse is, so it has to move before the grid is
    // asked.
    MoveMouse(image);
    EXPECT_FALSE(m_grid.Allows(kSelectCols));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_SORT_CURSOR));
    Click(image);
    EXPECT_EQ(m_grid.clicks, (Cells{{0, 2}}));
    // The click is reported for the header cell, yet the column does not get selected.
    EXPECT_TRUE(m_grid.GetSelection().IsEmpty());

    // Beside the image the column can be selected, and the cell's cursor stays.
    MoveMouse(m_grid.At(0, 2) + CSize(20, 0));
    EXPECT_TRUE(m_grid.Allows(kSelectCols));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_SORT_CURSOR));

    MoveMouse(m_grid.At(2, 2));
    EXPECT_TRUE(m_grid.Allows(kSelectCols));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace
