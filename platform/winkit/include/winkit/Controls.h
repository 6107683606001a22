#pragma once

// The system's small controls. Each is created with `Create` or bound to a dialog's control.

#include <winkit/Wnd.h>

class CButton : public CWnd
{
protected:
    const wchar_t* WindowClass() const override { return WC_BUTTONW; }
};

class CEdit : public CWnd
{
public:
    /// An end of -1 is the end of the text.
    void SetSel(int start, int end) noexcept;
    void SelectAll() noexcept { SetSel(0, -1); }

protected:
    const wchar_t* WindowClass() const override { return WC_EDITW; }
};

class CComboBox : public CWnd
{
public:
    int AddString(const String& text) noexcept;
    int GetCount() const noexcept { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    String GetItemText(int index) const;
    /// The first item with this text, ignoring case; -1 for none.
    int FindStringExact(const String& text) const;
    int GetCurSel() const noexcept { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    void SetCurSel(int index) noexcept { SendMessage(CB_SETCURSEL, index); }

protected:
    const wchar_t* WindowClass() const override { return WC_COMBOBOXW; }
};

class CSpinButtonCtrl : public CWnd
{
public:
    void SetRange(int lowest, int highest) noexcept { SendMessage(UDM_SETRANGE32, lowest, highest); }

protected:
    const wchar_t* WindowClass() const override { return UPDOWN_CLASSW; }
};
