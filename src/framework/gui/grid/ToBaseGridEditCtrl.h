#pragma once

#include <widgets/GridEditControl.h>

namespace sharedsource
{

/// The text cell of the module's grids. It types a point for the keypad's decimal key, keeps Home and End inside the
/// text, and strips line breaks from what is pasted into a cell that keeps to one line.
class ToBaseGridEditCtrl : public widgets::GridEditControl
{
public:
    using GridEditControl::GridEditControl;

    /// Zero leaves the key's character as the keyboard layout has it.
    virtual wchar_t GetDecimalChar() const { return L'.'; }
    virtual bool HasLineBreaks() const { return ContainsLineBreak(GetValue()); }
    /// Line breaks count only in a cell that scrolls through its lines: one with a scroll bar and without word wrap.
    virtual bool ContainsLineBreak(const std::wstring& text) const;
    virtual void StripLineBreaks(std::wstring& text) const;

    bool Paste() override;
    bool OnCellKeyDown(UINT key) override;

protected:
    DWORD CalcEditStyle(CRect& rect, int textHeight) override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;

private:
    bool ScrollsThroughLines() const;
    void MoveCaretTo(int position);
};

} // namespace sharedsource
