#pragma once

#include <winkit/OleControl.h>

/// How a control talks to its user.
class BrowserDialogs
{
public:
    explicit BrowserDialogs(COleControl& control) noexcept : m_control(control) {}

    /// Null while the control is inactive: its window then has no top-level window that could own a dialog.
    HWND GetOwner() const noexcept;
    /// The font that the control's dialogs take.
    LOGFONTW GetFont() const;

    /// `caption` is an entry of the string table.
    bool Confirm(const String& question, UINT caption) const;
    void Report(const String& message) const;

    /// Runs a menu command as the method of an automation object, and reports what a script would be told. Does nothing
    /// without an object.
    template <class... Values>
    void RunMethod(IDispatch* object, const wchar_t* method, const Values&... arguments) const
    {
        const DispatchResult result = DispatchDriver(object).Call(method, arguments...);
        if (!result.description.empty())
            Report(result.description);
    }

private:
    COleControl& m_control;
};
