/*
 * Times the system's tree view and list view while they are filled or sorted. The timing functions
 * put new controls in a `TestWindow` of their own, run only the measured step inside `Time`, and
 * check the outcome with `Require` once the time is taken. Filling goes through
 * `WithoutRedrawing`, so a control does not repaint after each row.
 */
#include "StockControls.h"

#include "Measuring.h"
#include "support/TestWindow.h"

#include <commctrl.h>

namespace
{

constexpr CSize kPaneSize(400, 520);

/// A child that goes with its parent. The window kit would add its own share to every message.
HWND CreateStockControl(const TestWindow& parent, const wchar_t* className, DWORD style, const CRect& rect)
{
    // The classes must be registered before `CreateWindowExW` can find them by name. Repeating the
    // call for a further control does no harm.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateWindowExW(0, className, nullptr, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                           rect.Height(), parent.Handle(), nullptr, nullptr, nullptr);
}

void WithoutRedrawing(HWND control, const std::function<void()>& fill)
{
    SendMessageW(control, WM_SETREDRAW, FALSE, 0);
    fill();
    SendMessageW(control, WM_SETREDRAW, TRUE, 0);
    // Turning redrawing on again does not repaint what changed meanwhile, so the whole control is
    // marked for a later WM_PAINT.
    InvalidateRect(control, nullptr, TRUE);
}

// The item structures also serve to fetch text, so their pointer is not const. Inserting and
// setting only read it.
wchar_t* TextOf(const std::wstring& text)
{
    return const_cast<wchar_t*>(text.c_str());
}

HTREEITEM AppendTreeItem(HWND tree, HTREEITEM parent, const std::wstring& name)
{
    TVINSERTSTRUCTW item{parent, TVI_LAST};
    item.item = {.mask = TVIF_TEXT, .pszText = TextOf(name)};
    return TreeView_InsertItem(tree, &item);
}

void FillTree(HWND tree, std::span<const std::wstring> names)
{
    WithoutRedrawing(tree, [&] {
        const HTREEITEM parent = AppendTreeItem(tree, TVI_ROOT, L"Run");
        for (const std::wstring& name : names)
            AppendTreeItem(tree, parent, name);
        // An item without children cannot be expanded, so this follows the loop.
        TreeView_Expand(tree, parent, TVE_EXPAND);
    });
}

HWND CreateList(const TestWindow& parent, int columns)
{
    const HWND list = CreateStockControl(parent, WC_LISTVIEWW, LVS_REPORT, parent.GetClientRect());
    // One share more than there are columns leaves a margin: three columns get 400 / 4 = 100
    // pixels each and fill 300 of the 400.
    const LVCOLUMNW description{.mask = LVCF_WIDTH, .cx = kPaneSize.cx / (columns + 1)};
    for (int column = 0; column < columns; ++column)
        ListView_InsertColumn(list, column, &description);
    return list;
}

/// Without `keys` the rows have no data.
void FillList(HWND list, const ListTexts& texts, std::span<const int> keys)
{
    // The first column gives the number of rows, so there must be at least one column, and the
    // others must be no shorter.
    const int count = static_cast<int>(texts.front().size());
    WithoutRedrawing(list, [&] {
        // This only reserves room for the rows; the inserts below create them.
        ListView_SetItemCount(list, count);
        for (int row = 0; row < count; ++row)
        {
            const LVITEMW item{.mask = LVIF_TEXT | LVIF_PARAM,
                               .iItem = row,
                               .pszText = TextOf(texts[0][row]),
                               .lParam = keys.empty() ? 0 : keys[row]};
            // The row must exist before the texts of its further columns can be set.
            ListView_InsertItem(list, &item);
            for (int column = 1; column < std::ssize(texts); ++column)
                ListView_SetItemText(list, row, column, TextOf(texts[column][row]));
        }
    });
}

// The list view passes the data of two rows, not their indices, so the rows must have been filled
// with keys.
int CALLBACK CompareKeys(LPARAM key, LPARAM other, LPARAM) noexcept
{
    // For the keys 7 and 3 this is 1 - 0 = 1, for equal keys 0. A difference of the keys might not
    // fit the `int`.
    return (key > other) - (key < other);
}

LPARAM KeyOfRow(HWND list, int row)
{
    LVITEMW item{.mask = LVIF_PARAM, .iItem = row};
    ListView_GetItem(list, &item);
    return item.lParam;
}

} // namespace

double FillStockTrees(std::span<const std::wstring> names)
{
    constexpr DWORD kStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    const CSize half(kPaneSize.cx, kPaneSize.cy / 2);
    const TestWindow window(kPaneSize);
    const HWND trees[] = {CreateStockControl(window, WC_TREEVIEWW, kStyle, {CPoint(0, 0), half}),
                          CreateStockControl(window, WC_TREEVIEWW, kStyle, {CPoint(0, half.cy), half})};

    const double time = Time([&] {
        for (const HWND tree : trees)
            FillTree(tree, names);
    });
    // The one item more is the parent, "Run".
    for (const HWND tree : trees)
        Require(TreeView_GetCount(tree) == names.size() + 1, "every name in the stock trees");
    return time;
}

double FillStockList(const ListTexts& texts)
{
    const TestWindow window(kPaneSize);
    const HWND list = CreateList(window, static_cast<int>(texts.size()));
    const double time = Time([&] { FillList(list, texts, {}); });
    Require(ListView_GetItemCount(list) == std::ssize(texts.front()), "every row in the stock list");
    return time;
}

double SortStockList(const ListTexts& texts, std::span<const int> keys)
{
    const TestWindow window(kPaneSize);
    const HWND list = CreateList(window, static_cast<int>(texts.size()));
    FillList(list, texts, keys);

    const double time = Time([&] { ListView_SortItems(list, &CompareKeys, 0); });
    // Row indices follow the new order after sorting, so comparing neighbours suffices. Equal keys
    // may stand in either order.
    for (int row = 1; row < std::ssize(keys); ++row)
        Require(KeyOfRow(list, row - 1) <= KeyOfRow(list, row), "the stock list in the order of its keys");
    return time;
}
