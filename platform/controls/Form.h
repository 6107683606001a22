#pragma once

#include <winkit/Dialog.h>
#include <winkit/OleControl.h>

/// The fields of a control, from a template with WS_CHILD and WS_VISIBLE. It keeps the arrow keys and its own
/// mnemonics, and leaves Enter, Esc and foreign mnemonics to the container.
class CForm : public CDialog
{
public:
    explicit CForm(UINT templateId) noexcept : CDialog(templateId) {}

    /// The size of the template, in pixels.
    CSize GetNaturalSize() const noexcept { return m_naturalSize; }

    bool PreTranslateMessage(MSG& message) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    bool HasMnemonic(wchar_t key) const;

    CSize m_naturalSize;
};

/// A control whose window is covered by a form.
class CFormControl : public COleControl
{
protected:
    using COleControl::COleControl;

    /// The form has a window while the control has one.
    virtual CForm& GetForm() noexcept = 0;
    /// The body of a `GetSize` method.
    HRESULT GetFormSize(long* width, long* height) noexcept;

    bool OnCreate(const CREATESTRUCTW&) override { return GetForm().Create(Handle()); }
    void OnSize(UINT, CSize client) override { GetForm().MoveWindow({{}, client}); }
};
