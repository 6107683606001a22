#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <climits>

class CWnd;

/// Moves values between a dialog's members and its controls, in the direction that `CDialog::UpdateData` was asked for.
class CDataExchange
{
public:
    /// Ends an exchange whose input the user has been told is wrong; `UpdateData` catches it.
    struct Refused
    {
    };

    CDataExchange(HWND dialog, bool saving) noexcept : m_dialog(dialog), m_saving(saving) {}

    /// True from the controls to the members.
    bool IsSaving() const noexcept { return m_saving; }

    void Text(int id, String& value) const;
    /// Refuses a text that is no whole number within the bounds.
    void Integer(int id, int& value, int minimum = INT_MIN, int maximum = INT_MAX) const;
    void Check(int id, bool& value) const;
    /// Binds `control` to the dialog's control, once.
    void Control(int id, CWnd& control) const;

    /// Shows `message`, puts the focus on the control and ends the exchange.
    [[noreturn]] void Fail(int id, const String& message) const;

private:
    HWND m_dialog;
    bool m_saving;
};
