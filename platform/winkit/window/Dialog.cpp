#include <winkit/Dialog.h>

#include "FocusKeeper.h"
#include "WindowDispatcher.h"

#include "base/ScopeExit.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

#include <cstring>
#include <string>
#include <utility>

namespace
{

constexpr INT_PTR kNotCreated = -1;
constexpr WORD kInitDataResourceType = 240;

/// Messages reach the object through its subclassing, but without a procedure a dialog gets no WM_INITDIALOG.
INT_PTR CALLBACK UnusedDialogProcedure(HWND, UINT, WPARAM, LPARAM) noexcept
{
    return FALSE;
}

/// Adds the strings of an RT_DLGINIT resource to the dialog's lists and combo boxes.
void ApplyInitData(HWND dialog, std::span<const std::byte> data)
{
    // The records still use the message numbers of 16-bit Windows, and ANSI texts.
    constexpr WORD kAddToList = 0x401;
    constexpr WORD kAddToComboBox = 0x403;
    struct
    {
        WORD control;
        WORD message;
        DWORD size;
    } record;

    while (data.size() >= sizeof record)
    {
        std::memcpy(&record, data.data(), sizeof record);
        data = data.subspan(sizeof record);
        if (record.control == 0 || record.size > data.size())
            return;

        const std::string text(reinterpret_cast<const char*>(data.data()), record.size);
        if (record.message == kAddToList || record.message == kAddToComboBox)
            SendDlgItemMessageA(dialog, record.control, record.message == kAddToList ? LB_ADDSTRING : CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(text.c_str()));
        data = data.subspan(record.size);
    }
}

/// The nearest dialog that `window` is a part of.
CDialog* EnclosingDialog(HWND window) noexcept
{
    while (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)
    {
        window = GetParent(window);
        if (auto* const dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
            return dialog;
    }
    return nullptr;
}

/// Keeps the user away from a dialog's owner, and gives it back as it was.
class DisabledOwner
{
public:
    explicit DisabledOwner(HWND owner) noexcept : m_owner(IsWindowEnabled(owner) ? owner : nullptr)
    {
        if (m_owner)
            EnableWindow(m_owner, FALSE);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

    ~DisabledOwner() { Enable(); }

    /// To be called before the dialog goes away, or the system activates another program's window.
    void Enable() noexcept
    {
        if (const HWND owner = std::exchange(m_owner, nullptr))
            EnableWindow(owner, TRUE);
    }

private:
    HWND m_owner;
};

} // namespace

struct CDialog::ModalRun
{
    bool ended = false;
    INT_PTR result = IDCANCEL;
    std::exception_ptr failure;
};

INT_PTR CDialog::DoModal()
{
    const DLGTEMPLATE* const given = std::exchange(m_modalTemplate, nullptr);
    const DLGTEMPLATE* const dialogTemplate = given ? given : ResourceTemplate();
    if (!dialogTemplate || Handle())
        return kNotCreated;

    const HWND owner = OwnerWindow(m_parent);
    const winkit::FocusKeeper focus;
    DisabledOwner disabled(owner);
    const auto run = std::make_shared<ModalRun>();
    m_modalRun = run;
    if (!CreateIndirect(dialogTemplate, owner, given ? m_initData : LoadInitData(m_templateName)))
        return run->ended ? run->result : kNotCreated;

    const Watch alive(*this);
    RunModalLoop(*run);
    disabled.Enable();
    if (alive)
    {
        if (owner && GetActiveWindow() == Handle())
            SetActiveWindow(owner);
        DestroyWindow();
    }
    if (run->failure)
        std::rethrow_exception(run->failure);
    return run->result;
}

void CDialog::RunModalLoop(const ModalRun& run)
{
    const Watch alive(*this);
    if (!run.ended)
        ShowWindow(SW_SHOWNORMAL);

    MSG message;
    while (!run.ended && alive)
    {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0)
        {
            // The request to quit is meant for the host's loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!WalkPreTranslateTree(nullptr, message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void CDialog::EndDialog(INT_PTR result) noexcept
{
    const auto run = m_modalRun.lock();
    if (!run)
    {
        ShowWindow(SW_HIDE);
        return;
    }
    run->ended = true;
    run->result = result;
    PostMessage(WM_NULL); // Wakes the loop when this runs for a sent message.
}

void CDialog::InitModalIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent,
                                std::span<const std::byte> initData) noexcept
{
    m_modalTemplate = dialogTemplate;
    m_parent = parent;
    m_initData = initData;
}

bool CDialog::Create(HWND parent)
{
    return CreateIndirect(ResourceTemplate(), parent, LoadInitData(m_templateName));
}

bool CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent, std::span<const std::byte> initData)
{
    m_initData = initData;
    return dialogTemplate && winkit::WindowDispatcher::Create(*this, [&] {
               CreateDialogIndirectParamW(ModuleInstance(), dialogTemplate, parent, &UnusedDialogProcedure, 0);
           });
}

const DLGTEMPLATE* CDialog::ResourceTemplate() const noexcept
{
    return reinterpret_cast<const DLGTEMPLATE*>(ResourceBytes(m_templateName, RT_DIALOG).data());
}

std::span<const std::byte> CDialog::LoadInitData(const wchar_t* templateName) noexcept
{
    return ResourceBytes(templateName, MAKEINTRESOURCEW(kInitDataResourceType));
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return Initialize();
    // Filling a control is not a change by the user.
    if (message == WM_COMMAND && m_exchanging)
        return 0;
    // The modal loop may be waiting for a message while someone else destroys the window.
    if (message == WM_DESTROY && !m_modalRun.expired())
        ::PostMessageW(nullptr, WM_NULL, 0, 0);
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::Initialize()
{
    ApplyInitData(Handle(), std::exchange(m_initData, {}));

    const Watch alive(*this);
    const CPoint position = GetWindowRect().TopLeft();
    const bool defaultFocus = OnInitDialog();
    if (alive && !(GetStyle() & WS_CHILD) && GetWindowRect().TopLeft() == position)
        CenterWindow();
    return defaultFocus;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CDialog::UpdateData(bool save)
{
    const ScopedValue<bool> exchanging(m_exchanging, true);
    try
    {
        CDataExchange exchange(Handle(), save);
        DoDataExchange(exchange);
        return true;
    }
    catch (const CDataExchange::Refused&)
    {
        return false;
    }
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::OnCmdMsg(UINT id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
    return id == IDOK || id == IDCANCEL;
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    // The keys of a dialog within a dialog are the outer one's.
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    return isKey && !EnclosingDialog(Handle()) && IsDialogMessageW(Handle(), &message);
}

void CDialog::OnHandlerFailed()
{
    for (CDialog* dialog = this; dialog; dialog = EnclosingDialog(dialog->Handle()))
    {
        if (const auto run = dialog->m_modalRun.lock())
        {
            if (!run->failure)
                run->failure = std::current_exception();
            dialog->EndDialog(IDABORT);
            return;
        }
    }
    CWnd::OnHandlerFailed();
}

void CDialog::EnableItem(int id, bool enable) noexcept
{
    // A disabled control that keeps the focus leaves the dialog deaf to the keyboard.
    const HWND item = GetDlgItem(id);
    if (!enable && item && GetFocus() == item)
        SendMessage(WM_NEXTDLGCTL);
    ::EnableWindow(item, enable);
}

CRect CDialog::GetItemRect(int id) const noexcept
{
    CRect rect;
    return ::GetWindowRect(GetDlgItem(id), &rect) ? ScreenToClient(rect) : CRect();
}

void CDialog::MoveItem(int id, const CRect& rect) noexcept
{
    ::MoveWindow(GetDlgItem(id), rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void CDialog::FocusItem(int id) noexcept
{
    if (const HWND item = GetDlgItem(id))
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
}
