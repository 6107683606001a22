/*
 * Ties a control's life to the init and cleanup hooks of its family, and keeps its children on the
 * stock font. Creating the window and changing the font both lead to `ApplyFont`, which makes a
 * GDI font from the stock description and passes it to the derived class.
 */
#include "module/environment/ORVControl.h"

#include <winkit/Dialog.h>
#include <winkit/Font.h>

CORVControl::CORVControl(const ComClass& comClass, ControlFamily family, UINT aboutDialog)
    : COleControl(comClass), m_family(family), m_aboutDialog(aboutDialog)
{
    CallControlInitHook(m_family);
}

CORVControl::~CORVControl()
{
    // The derived class is already destroyed here, but `m_font` and the base class still exist.
    CallControlCleanupHook(m_family);
}

const DispatchTable& CORVControl::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(DISPID_ABOUTBOX, L"AboutBox", &CORVControl::ShowAboutBox),
        Getter(DISPID_FONT, L"Font", &CORVControl::GetFontProperty).PassesFailures(),
        Setter(DISPID_FONT, L"Font", &CORVControl::SetFontProperty).PassesFailures(),
    };
    return table;
}

HRESULT CORVControl::ShowAboutBox() noexcept
{
    // The window of an inactive control has no top-level window above it that could own a dialog.
    return GuardHResult([&] { CDialog(m_aboutDialog, IsWindowVisible() ? Handle() : nullptr).DoModal(); });
}

HRESULT CORVControl::GetFontProperty(IFontDisp** font) noexcept
{
    return ReturnObject(font, [&] { return GetStockFont(); });
}

HRESULT CORVControl::SetFontProperty(IFontDisp* font) noexcept
{
    return GuardHResult([&] { SetStockFont(font); });
}

LRESULT CORVControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, because the children that receive the font are made while it
    // handles `WM_CREATE`. A nonzero result means that creation failed.
    const LRESULT result = COleControl::WindowProc(message, wParam, lParam);
    if (message == WM_CREATE && result == 0)
        ApplyFont();
    return result;
}

void CORVControl::OnFontChanged()
{
    // Without a window there is nothing to hand over yet; `WM_CREATE` will apply the font that is
    // current by then.
    if (Handle())
        ApplyFont();
    COleControl::OnFontChanged();
}

void CORVControl::ApplyFont()
{
    const std::optional<LOGFONTW> description = GetStockLogFont();
    UniqueFont font = description ? MakeFont(*description) : UniqueFont();
    if (!font)
        return;
    // The children use the previous font until they have been given this one.
    const UniqueFont previous = std::exchange(m_font, std::move(font));
    OnApplyFont(m_font.get());
}
