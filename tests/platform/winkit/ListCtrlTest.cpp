#include "main/Text.h"
#include "support/Input.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <winkit/ImageList.h>
#include <winkit/ListCtrl.h>
#include <winkit/Painting.h>

#include <stdexcept>

namespace
{

using Rows = std::vector<int>;

class ListCtrl : public testing::Test
{
protected:
    void CreateList(CListCtrl& list, DWORD style = 0)
    {
        ASSERT_TRUE(list.Create(m_host.Filling(1, LVS_REPORT | LVS_SHAREIMAGELISTS | style)));
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, L"Name", 200);
        list.InsertColumn(1, L"Value", 300);
    }

    TestWindow m_host{{400, 300}};
};

TEST_F(ListCtrl, RowsKeepTheirPartsThroughASort)
{
    CListCtrl list;
    CreateList(list);
    const String longText(5000, L'x');
    for (const int number : {2, 3, 1})
        list.AppendItem({.text = FormatString(L"row %d", number), .stateImage = number + 8, .data = number});
    list.SetItemText(2, 1, longText);

    list.SortItems([](LPARAM first, LPARAM second) { return static_cast<int>(first - second); });
    EXPECT_EQ(list.GetItemText(0), L"row 1");
    EXPECT_EQ(list.GetItemText(0, 1), longText);
    EXPECT_EQ(StateImageOf(list, 2), 11);
    EXPECT_EQ(list.FindItemData(2), 1);

    EXPECT_THROW(list.SortItems([](LPARAM, LPARAM) -> int { throw std::domain_error("no"); }), std::domain_error);
    EXPECT_EQ(list.GetItemCount(), 3);
}

TEST_F(ListCtrl, CellsAreFoundAfterReorderingAndScrolling)
{
    CListCtrl list;
    CreateList(list);
    for (int row = 0; row < 3; ++row)
        list.AppendItem({.text = L"row"});
    list.SetColumnOrder({1, 0});
    list.Scroll({60, 0});

    const CRect cell = list.GetCellRect(1, 0);
    EXPECT_EQ(cell.left, 240);
    EXPECT_EQ(cell.Width(), 200);
    EXPECT_EQ(list.HitTestEx(cell.Center()).column, 0);
    EXPECT_EQ(list.HitTestEx(list.GetCellRect(1, 1).Center()).column, 1);
    EXPECT_EQ(list.HitTestEx(cell.Center()).row, 1);
    EXPECT_EQ(list.HitTestEx({50, 200}).row, -1);

    Click(list.ClientToScreen(list.GetCellRect(0, 1).Center()));
    Click(list.ClientToScreen(list.GetCellRect(2, 1).Center()), {VK_CONTROL});
    EXPECT_EQ(list.GetSelectedRows(), (Rows{0, 2}));
    list.SelectOnly(1);
    EXPECT_EQ(list.GetSelectedRows(), Rows{1});
}

TEST_F(ListCtrl, AVirtualListAsksOnlyForWhatItShows)
{
    struct : CListCtrl
    {
        int highestAsked = 0;

        ListItem GetVirtualItem(int row) override
        {
            highestAsked = std::max(highestAsked, row);
            return {.text = row == 700 ? L"Zebra" : L"Ant", .image = 0, .stateImage = row % 2};
        }
        String GetVirtualText(int row, int column) override { return FormatString(L"%d/%d", row, column); }
    } list;
    CreateList(list, LVS_OWNERDATA);
    list.SetItemCount(1'000'000);
    EXPECT_FALSE(Picture(list.Handle()).IsPlain(list.GetCellRect(3, 1)));
    EXPECT_LT(list.highestAsked, 100);

    EXPECT_EQ(list.GetItemText(999'999, 1), L"999999/1");
    EXPECT_EQ(StateImageOf(list, 5), 1);
    list.SetFocus();
    TypeText(L"z");
    EXPECT_EQ(list.GetSelectedRows(), Rows{700});

    // Windows words the search for typed letters differently from Wine.
    NMLVFINDITEMW typed{.hdr = {list.Handle(), 0, LVN_ODFINDITEMW},
                        .lvfi = {.flags = LVFI_STRING | CListCtrl::kFindSubstring | LVFI_WRAP, .psz = L"ze"}};
    EXPECT_EQ(m_host.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&typed)), 700);
}

TEST_F(ListCtrl, ImagesAreMaskedAndTheirSourceIsLeftAlone)
{
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kGreen = RGB(0, 200, 0);
    const CClientDC window(m_host.Handle());
    const UniqueBitmap strip(CreateCompatibleBitmap(window, 32, 16));
    const UniqueMemoryDC canvas(CreateCompatibleDC(window));
    {
        const CSelectedObject selected(canvas.get(), strip.get());
        FillSolidRect(canvas.get(), {0, 0, 32, 16}, kWhite);
        FillSolidRect(canvas.get(), {20, 4, 25, 9}, kGreen);
    }
    CImageList images({16, 16});
    EXPECT_EQ(images.Add(strip.get(), kWhite), 0);
    EXPECT_EQ(images.Add(strip.get(), kWhite), 2);

    images.Draw(window, 3, {0, 0});
    const Picture picture(m_host.Handle());
    EXPECT_EQ(picture.Count(kGreen), 25);
    EXPECT_EQ(picture.At({0, 0}), picture.At({100, 100}));
}

} // namespace
