#pragma once

// The editors that a list places over one of its cells.

#include <winkit/Controls.h>

#include <vector>

/// An editor as its list knows it.
class IInPlaceEditor
{
public:
    virtual ~IInPlaceEditor() = default;

    /// Creates the window, which takes the focus. From then on the editor owns itself.
    virtual bool Open(const WindowOptions& options) = 0;
    /// Reports the result to the list with LVN_ENDLABELEDIT, and destroys the editor.
    virtual void EndEdit() = 0;
};

/// What the editors have in common. One lasts until it loses the focus; Enter and Esc hand the focus to the list, the
/// latter without a result.
template <class Control>
class tInPlaceEditor : public Control, public IInPlaceEditor
{
public:
    tInPlaceEditor(int row, int column, const String& text) : m_row(row), m_column(column), m_initialText(text) {}

    bool Open(const WindowOptions& options) override;
    void EndEdit() override;

protected:
    virtual void ShowInitialText(const String& text) = 0;
    virtual String GetResult() const { return this->GetText(); }
    /// The arrow keys that the editor leaves to the list, to go to another cell.
    virtual bool IsListKey(UINT key) const { return key == VK_UP || key == VK_DOWN; }

    void OnKillFocus(HWND next) override;
    UINT OnGetDlgCode(const MSG* message) override;
    void OnChar(wchar_t character) override;
    void OnKeyDown(UINT key) override;
    void PostNcDestroy() override { delete this; }

private:
    int m_row;
    int m_column;
    String m_initialText;
    bool m_cancelled = false;
    bool m_ended = false;
};

class CInPlaceEdit : public tInPlaceEditor<CEdit>
{
public:
    using tInPlaceEditor::tInPlaceEditor;

protected:
    void ShowInitialText(const String& text) override;
};

/// A drop-down list. The cell's own text is always among its choices.
class CInPlaceCombo : public tInPlaceEditor<CComboBox>
{
public:
    CInPlaceCombo(int row, int column, const String& text, std::vector<String> choices);

protected:
    void ShowInitialText(const String& text) override;
    String GetResult() const override { return GetItemText(GetCurSel()); }
    bool IsListKey(UINT key) const override { return key == VK_LEFT || key == VK_RIGHT; }

private:
    std::vector<String> m_choices;
};

/// The system's date and time picker, for the texts of `FormatDateTimeText`. For an empty cell it shows the start of
/// today. Left as it was shown, it gives back the cell's own text: the picker cannot hold every time that a filter can
/// (the first years, the last day of the last year, parts of a second), and a look must not change the condition.
class CInPlaceDateTime : public tInPlaceEditor<CWnd>
{
public:
    using tInPlaceEditor::tInPlaceEditor;

    /// The room in which all fields and the calendar's button show.
    static CSize GetRequiredSize(HFONT font);

protected:
    void ShowInitialText(const String& text) override;
    String GetResult() const override;

    const wchar_t* WindowClass() const override { return DATETIMEPICK_CLASSW; }
    void OnKillFocus(HWND next) override;

private:
    void SelectFirstField();
    String GetShownText() const;

    String m_givenText;
    String m_shownText;
};
