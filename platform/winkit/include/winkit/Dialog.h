#pragma once

#include <winkit/DataExchange.h>
#include <winkit/Wnd.h>

#include <cstddef>
#include <span>

/// A modal or modeless dialog, made from a dialog resource of this module or from a template in memory.
///
/// An exception that leaves a handler of a modal dialog ends the dialog and is thrown again by `DoModal`.
class CDialog : public CWnd
{
public:
    /// For a dialog that is given its template later.
    CDialog() noexcept = default;
    /// A modal dialog is owned by `OwnerWindow(parent)`.
    explicit CDialog(UINT templateId, HWND parent = nullptr) noexcept : CDialog(MAKEINTRESOURCEW(templateId), parent) {}
    /// `templateName` must outlive the dialog.
    explicit CDialog(const wchar_t* templateName, HWND parent = nullptr) noexcept
        : m_templateName(templateName), m_parent(parent)
    {
    }

    /// Returns what `EndDialog` was given, or -1 when the dialog cannot be created.
    virtual INT_PTR DoModal();
    /// Makes `DoModal` use a template in memory. It and `initData`, the content of an RT_DLGINIT resource, must last
    /// until then.
    void InitModalIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent,
                           std::span<const std::byte> initData = {}) noexcept;

    /// Creates the dialog modeless, or as a child if its template says so. An exception from `OnInitDialog` destroys
    /// the window and reaches the caller.
    bool Create(HWND parent);
    bool CreateIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent, std::span<const std::byte> initData = {});

    /// Ends the modal loop; a modeless dialog is hidden.
    void EndDialog(INT_PTR result) noexcept;

    /// Runs `DoDataExchange`, from the controls to the members when `save` is set. False when input was refused.
    bool UpdateData(bool save = true);

    /// Handles Tab, the arrows, Enter, Esc and mnemonics. F1 arrives as `OnHelp`, wherever the focus is.
    bool PreTranslateMessage(MSG& message) override;
    bool OnCmdMsg(UINT id) override;

    void SetItemText(int id, const String& text) noexcept { SetDlgItemTextW(Handle(), id, text.c_str()); }
    bool IsItemChecked(int id) const noexcept { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; }
    void EnableItem(int id, bool enable) noexcept;
    void ShowItem(int id, bool show) noexcept { ::ShowWindow(GetDlgItem(id), show ? SW_SHOW : SW_HIDE); }
    /// In the dialog's client coordinates.
    CRect GetItemRect(int id) const noexcept;
    void MoveItem(int id, const CRect& rect) noexcept;
    void FocusItem(int id) noexcept;

    /// The resource with the strings of a template's lists and combo boxes; empty when it has none.
    static std::span<const std::byte> LoadInitData(const wchar_t* templateName) noexcept;

protected:
    /// Fills the controls through `UpdateData`. Returns true to leave the first focus to the system. A top-level dialog
    /// that this does not move is centred afterwards.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange&) {}
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnHandlerFailed() override;

private:
    struct ModalRun;

    const DLGTEMPLATE* ResourceTemplate() const noexcept;
    bool Initialize();
    void RunModalLoop(const ModalRun& run);

    const wchar_t* m_templateName = nullptr;
    HWND m_parent = nullptr;
    const DLGTEMPLATE* m_modalTemplate = nullptr;
    std::span<const std::byte> m_initData;
    std::weak_ptr<ModalRun> m_modalRun;
    bool m_exchanging = false;
};
