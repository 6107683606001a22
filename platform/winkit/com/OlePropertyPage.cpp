#include <winkit/OlePropertyPage.h>

#include "TaskText.h"

#include "base/Guard.h"
#include "base/ScopeExit.h"

#include <winkit/DispatchDriver.h>
#include <winkit/Resources.h>

namespace
{

/// A dialog's size in pixels depends on its font, so the only way to know it is to make one.
CSize MeasureDialog(UINT id)
{
    CWnd parent;
    CDialog probe(id);
    if (!parent.Create({.style = WS_POPUP}) || !probe.Create(parent.Handle()))
        ThrowHResult(E_FAIL);
    return probe.GetWindowRect().Size();
}

/// Whether the dialog manager finds the children of `window` from the top. If not, none of them may have
/// WS_EX_CONTROLPARENT; see `COleControl`.
bool IsOpenToDialogManager(HWND window) noexcept
{
    for (; GetWindowLongW(window, GWL_STYLE) & WS_CHILD; window = GetParent(window))
    {
        if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT))
            return false;
    }
    return true;
}

bool IsUserChange(HWND control, UINT code)
{
    const String windowClass = WindowClassName(control);
    if (windowClass == WC_BUTTONW)
        return code == BN_CLICKED &&
               !(SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
    if (windowClass == WC_COMBOBOXW)
        return code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
    return (windowClass == WC_EDITW && code == EN_CHANGE) || (windowClass == WC_LISTBOXW && code == LBN_SELCHANGE);
}

} // namespace

void COlePropertyPage::SheetListener::Listen(HWND sheetPage)
{
    const HWND sheet = ::GetParent(sheetPage);
    if (sheet && WindowClassName(sheet) == L"#32770" && FindWindowExW(sheet, nullptr, WC_TABCONTROLW, nullptr))
        SubclassWindow(sheetPage);
}

void COlePropertyPage::SheetListener::OnModified() const noexcept
{
    if (Handle())
        ::SendMessageW(GetParent(), PSM_CHANGED, reinterpret_cast<WPARAM>(Handle()), 0);
}

bool COlePropertyPage::SheetListener::OnNotify(NMHDR& header, LRESULT&)
{
    if (header.code == static_cast<UINT>(PSN_APPLY))
        m_page.Apply();
    return false;
}

void COlePropertyPage::SheetListener::OnSize(UINT, CSize client)
{
    // The sheet has a background of its own, which must not show around the page.
    Default();
    m_page.MoveWindow({{}, client});
}

HRESULT COlePropertyPage::SetPageSite(IPropertyPageSite* site) noexcept
{
    m_site = site;
    return S_OK;
}

HRESULT COlePropertyPage::Activate(HWND parent, LPCRECT rect, BOOL) noexcept
{
    if (!rect)
        return E_POINTER;
    if (Handle())
        return E_UNEXPECTED;
    return GuardHResult([&] {
        // Fields report changes while they are being created and filled.
        const ScopedValue loading(m_loading, true);
        if (!Create(parent))
            return E_FAIL;
        if (IsOpenToDialogManager(parent))
            ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        m_sheet.Listen(parent);
        return Move(rect);
    });
}

HRESULT COlePropertyPage::Deactivate() noexcept
{
    if (!Handle())
        return E_UNEXPECTED;
    m_sheet.UnsubclassWindow();
    DestroyWindow();
    m_modified = false;
    return S_OK;
}

HRESULT COlePropertyPage::GetPageInfo(PROPPAGEINFO* info) noexcept
{
    return ReturnValue(info, [&] {
        const CSize size = MeasureDialog(m_dialog);
        return PROPPAGEINFO{sizeof(PROPPAGEINFO), winkit::MakeTaskText(LoadText(m_caption)).detach(), size};
    });
}

HRESULT COlePropertyPage::SetObjects(ULONG count, IUnknown** objects) noexcept
{
    if (count > 0 && !objects)
        return E_POINTER;
    return GuardHResult([&] {
        std::vector<ComPtr<IDispatch>> dispatches;
        for (IUnknown* object : std::span(objects, count))
        {
            if (!dispatches.emplace_back(Query<IDispatch>(object)))
                ThrowHResult(E_NOINTERFACE);
        }
        m_objects = std::move(dispatches);
        OnObjectsChanged();
        if (Handle() && count > 0)
            Load();
    });
}

HRESULT COlePropertyPage::Show(UINT command) noexcept
{
    if (!Handle())
        return E_UNEXPECTED;
    ShowWindow(static_cast<int>(command));
    return S_OK;
}

HRESULT COlePropertyPage::Move(LPCRECT rect) noexcept
{
    if (!rect)
        return E_POINTER;
    if (!Handle())
        return E_UNEXPECTED;
    MoveWindow(*rect);
    return S_OK;
}

HRESULT COlePropertyPage::IsPageDirty() noexcept
{
    return m_modified ? S_OK : S_FALSE;
}

HRESULT COlePropertyPage::Apply() noexcept
{
    if (!Handle() || !m_modified)
        return S_OK;
    return GuardHResult([&] {
        if (!UpdateData())
            return E_FAIL;
        // An object may have refused or adjusted a value.
        Load();
        return S_OK;
    });
}

HRESULT COlePropertyPage::Help(LPCOLESTR) noexcept
{
    return E_NOTIMPL;
}

HRESULT COlePropertyPage::TranslateAccelerator(MSG* message) noexcept
{
    if (!message)
        return E_POINTER;
    if (!Handle())
        return E_UNEXPECTED;

    // These keys belong to the frame: its buttons, and its tab order where the page's controls are a part of that.
    const WPARAM key = message->wParam;
    const bool isForFrame = message->message == WM_KEYDOWN && (key == VK_RETURN || key == VK_ESCAPE ||
                                                               (key == VK_TAB && IsOpenToDialogManager(Handle())));
    return !isForFrame && IsChild(Handle(), message->hwnd) && WalkPreTranslateTree(Handle(), *message) ? S_OK : S_FALSE;
}

void COlePropertyPage::ExchangeCheck(const CDataExchange& exchange, int id, bool& value, const wchar_t* property)
{
    if (exchange.IsSaving())
    {
        exchange.Check(id, value);
        Write(property, value, value);
        return;
    }
    long number = value;
    ExchangeProperty(exchange, number, property);
    value = number != 0;
    m_shown[property] = value;
    exchange.Check(id, value);
}

void COlePropertyPage::ExchangeProperty(const CDataExchange& exchange, long& value, const wchar_t* property)
{
    if (exchange.IsSaving())
    {
        Write(property, value, value);
        return;
    }
    if (!m_objects.empty())
    {
        if (const DispatchResult read = DispatchDriver(m_objects.front()).Get(property); read.Succeeded())
            value = read.ToLong();
    }
    m_shown[property] = value;
}

void COlePropertyPage::Write(const wchar_t* property, long value, const DispatchArgument& argument)
{
    if (m_shown[property] == value)
        return;
    // A copy, since an object may have the frame give this page other objects.
    for (const ComPtr<IDispatch>& object : std::vector(m_objects))
        DispatchDriver(object).Put(property, argument);
}

void COlePropertyPage::Load()
{
    const ScopedValue loading(m_loading, true);
    UpdateData(false);
    SetModified(false);
}

void COlePropertyPage::SetModified(bool modified) noexcept
{
    if (modified)
        m_sheet.OnModified();
    if (std::exchange(m_modified, modified) != modified && m_site)
        m_site->OnStatusChange(modified ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_CLEAN);
}

bool COlePropertyPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The frame decides where the focus goes.
    return false;
}

bool COlePropertyPage::OnControlCommand(UINT id, UINT code)
{
    if (!m_loading && IsUserChange(GetDlgItem(static_cast<int>(id)), code))
        SetModified(true);
    return CDialog::OnControlCommand(id, code);
}

void COlePropertyPage::OnFinalRelease() noexcept
{
    DestroyWindow();
}
