#pragma once

#include "support/Input.h"
#include "support/Popups.h"

#include <string>

/// A list view, of this program or of the control, as the user sees it.
class SeenList
{
public:
    explicit SeenList(HWND list) : m_list(list) {}

    HWND Handle() const { return m_list; }
    int Count() const { return ListView_GetItemCount(m_list); }
    std::wstring Text(int row, int column = 0) const;
    /// The rows with ", " between them, and in each the cells that are not empty, with blanks between them.
    std::wstring Rows(int columns = INT_MAX) const;
    std::wstring Headings() const;
    /// A character for each heading: "^" for an arrow up, "v" for one down, "-" for none.
    std::wstring SortArrows() const;
    /// The names of the selected rows.
    std::wstring Selected() const;

    // A row is named by its first cell. These throw when there is none.
    int Row(std::wstring_view name) const;
    int StateImage(std::wstring_view name) const;
    /// The index of the row's image in the list's small images.
    int Image(std::wstring_view name) const;
    /// Whether anything is drawn where the row's image goes.
    bool ShowsImage(std::wstring_view name) const;
    /// On the screen; the row is scrolled into view.
    CPoint Cell(std::wstring_view name, int column = 0) const;
    CPoint CheckBox(std::wstring_view name) const;

    CPoint Heading(int column) const;
    /// The editor over one of the cells; null when there is none.
    HWND Editor() const;

private:
    HWND m_list;
};

/// Works a dialog that has a filter frame, with the mouse and the keyboard.
class DialogUser
{
public:
    static constexpr int kOperator = 1;
    static constexpr int kOperand = 2;

    explicit DialogUser(HWND window);

    /// The "Extend list" or "Reduce list" button above a list.
    static HWND ButtonOf(const SeenList& list);
    static void Toggle(const SeenList& list) { Click(CenterOf(ButtonOf(list))); }

    /// Selects an entity, after extending the list if it is not there.
    void Choose(std::wstring_view entity) const;
    /// Fills in a row, after extending the list if it is not there. A time is typed field by field.
    void Enter(std::wstring_view attribute, std::wstring_view operatorText, std::wstring_view operand) const;
    void Press(int button) const { ClickItem(dialog, button); }
    bool IsChecked(int box) const { return IsDlgButtonChecked(dialog, box) == BST_CHECKED; }

    const HWND dialog;
    const SeenList left;
    const SeenList right;
};

/// Runs `use` in the next dialog with this title, and then presses `button`, unless that is 0.
ExpectedDialog ExpectUser(const String& title, std::function<void(const DialogUser&)> use, int button = IDOK);
