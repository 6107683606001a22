#pragma once

#include "framework/gui/FlexConstraintList.h"

#include <winkit/Dialog.h>

/// The base of the resizable dialogs: controls follow the size by their constraints, the dialog cannot be made smaller
/// than it opened, and OK and Apply validate the input.
class CNSFlexDialog : public CDialog
{
public:
    static constexpr UINT kApplyButton = 0x3021;

    explicit CNSFlexDialog(UINT templateId, HWND parent = nullptr, int validationContext = 0) noexcept
        : CNSFlexDialog(MAKEINTRESOURCEW(templateId), parent, validationContext)
    {
    }
    explicit CNSFlexDialog(const wchar_t* templateName, HWND parent = nullptr, int validationContext = 0) noexcept
        : CDialog(templateName, parent), m_validationContext(validationContext)
    {
    }

    /// To be called before the first change of size. An `immediate` control is moved ahead of the others.
    void AddConstraint(int controlId, const CNSFlexHorizontalConstraint& horizontal,
                       const CNSFlexVerticalConstraint& vertical, bool immediate = false)
    {
        m_constraints.Add(controlId, horizontal, vertical, immediate);
    }

    /// Whether there are changes to apply; the Apply button is enabled accordingly.
    bool IsModified() const noexcept { return m_modified; }
    void SetModified(bool modified) noexcept;

    int GetValidationContext() const noexcept { return m_validationContext; }
    virtual void SetValidationContext(int context) { m_validationContext = context; }

    bool OnCmdMsg(UINT id) override;

protected:
    /// Checks the members after the data exchange; false refuses OK and Apply.
    virtual bool Validate(int /*context*/) { return true; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnSize(UINT type, CSize client) override;
    void OnGetMinMaxInfo(MINMAXINFO& limits) override;

private:
    bool TakeInput() { return UpdateData(true) && Validate(m_validationContext); }

    CNSFlexConstraintList m_constraints{*this};
    CSize m_minimumSize;
    bool m_modified = false;
    int m_validationContext;
};
