// The view's life and its window.

#include "browser/view/ViewConnect.h"

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "resources/browser/Ids.h"
#include "resources/browser/Images.h"
#include "resources/proplist/Ids.h"

#include <winkit/Painting.h>
#include <winkit/WinApp.h>

namespace
{

/// Until the view is attached; what is set meanwhile in thousandths of a pane has to come out sensibly.
constexpr CSize kFirstSize(800, 600);

} // namespace

// The configuration, the filter and the trees get plain pointers to members and to the view, so
// none of them may be used beyond the view's life. The windows come last, because creating them
// runs `OnCreateClient`, which already works with the controllers.
CViewConnect::CViewConnect(std::unique_ptr<ITNBConfig> config) : m_config(std::move(config))
{
    m_config->SetDataBase(m_dataBase.get());
    m_config->SetOwner(this);
    m_filter.SetView(this);
    m_filter.SetConfig(m_config.get());
    m_filter.SetDataBase(m_dataBase.get());
    m_trees.SetView(this);
    CreateLayer();
}

void CViewConnect::CreateLayer()
{
    if (!Create({.parent = HWND_MESSAGE, .rect = {{}, kFirstSize}, .text = L"ViewConnectionLayer"}))
        hv::orv::ThrowException(L"the browser's windows cannot be created", hv::orv::eStatusBrowserFailed);
}

CViewConnect::~CViewConnect()
{
    // Both steps run while the members still exist, since messages sent during the window's
    // destruction reach overrides that use them.
    Close();
    DestroyWindow();
}

bool CViewConnect::OnCreateClient(const CREATESTRUCTW& creation)
{
    LoadAccelTable(IDR_PROPLIST_ACCELERATORS);
    if (!m_layout.CreatePanes({creation.cx, creation.cy}))
        return false;

    m_images = CImageList::FromBitmapResource(IDB_BROWSER_NODES, kBrowserImageSize, kBrowserImageMask);
    m_stateImages = CImageList::FromBitmapResource(IDB_BROWSER_STATES, kBrowserImageSize, kBrowserImageMask);
    // The controllers get bare handles. The image lists are members declared before the
    // controllers, so they are destroyed after them.
    m_lists.SetImageLists(m_images.Handle(), m_stateImages.Handle());
    m_trees.SetImageLists(m_images.Handle(), m_stateImages.Handle());
    m_layout.Arrange();
    return true;
}

bool CViewConnect::SetCallback(IAXToTreeBrowser* callback) noexcept
{
    m_callback = callback;
    return callback != nullptr;
}

void CViewConnect::Attach(HWND parent, CSize size)
{
    // Sized and arranged while still out of sight, so that the view enters the parent with its
    // final layout.
    MoveWindow({{}, size});
    m_layout.Arrange();
    SetParent(Handle(), parent);

    // The module's dialogs and drags need an owner, and a host tells of none.
    if (!GetApp().GetMainWindow())
    {
        GetApp().SetMainWindow(parent);
        // Remembers that the main window came from this view, so that `Detach` takes back only
        // what `Attach` gave.
        m_lendsMainWindow = true;
    }
}

void CViewConnect::Detach() noexcept
{
    // Needs the old parent, so it has to precede the `SetParent` below. The flag is cleared in the
    // same step, which makes a second call harmless, and a main window that someone else has set
    // since then is left alone.
    if (std::exchange(m_lendsMainWindow, false) && GetApp().GetMainWindow() == GetParent())
        GetApp().SetMainWindow(nullptr);
    SetParent(Handle(), HWND_MESSAGE);
}

void CViewConnect::Close() noexcept
{
    // Comes first because `Tell` returns early without a callback. The steps below thus report
    // nothing, and a call from the destructor never reaches `shared_from_this`, which would throw
    // there.
    m_callback = nullptr;
    Detach();
    SetFont(nullptr);
    // This function is `noexcept`, so an exception that left it would end the process. The nodes
    // go before the store whose instances they stand for.
    GuardOr(false, [&] {
        ResetViews();
        m_config->Reset();
        m_dataBase->Close();
        return true;
    });
}

void CViewConnect::SetCanSplit(bool canSplit)
{
    m_hostAllowsSplit = canSplit;
    // Only noted by the layout; while not connected it shows with the next `Arrange`.
    m_layout.SetOneTree(!canSplit);
    if (IsConnected())
        m_layout.Arrange();
}

void CViewConnect::ShowList(void (CListController::*show)(bool), bool shown)
{
    // Read before the change, because the nesting of the splitters depends only on whether there
    // is any list. Showing a second list beside the first needs no new arrangement; hiding the
    // last one does.
    const bool anyWasShown = m_config->IsAnyListShown();
    (m_lists.*show)(shown);
    if (m_config->IsAnyListShown() != anyWasShown)
        m_layout.Arrange();
}

/// The panes cover the view, so what is asked of it is asked of them.
void CViewConnect::OnPaint()
{
    // The temporary paint DC begins and ends the painting within this statement, which validates
    // the view; otherwise WM_PAINT would keep coming. Its rectangle is copied first and fits the
    // content, which starts at the view's own origin.
    const CRect update = CPaintDC(Handle()).UpdateRect();
    RedrawWindow(m_layout.Content().Handle(), &update, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CViewConnect::OnSetFont(HFONT font)
{
    m_trees.SetFont(font);
    m_lists.SetFont(font);
}

void CViewConnect::OnSetFocus(HWND)
{
    if (IsConnected())
        m_trees.SetFocus();
}

bool CViewConnect::OnCmdMsg(UINT id)
{
    switch (id)
    {
    // Counts as handled but does nothing, so the command does not go on to the base class.
    case ID_PROPLIST_CUT:
        return true;
    case ID_PROPLIST_COPY:
        Copy();
        return true;
    case ID_PROPLIST_PASTE:
        Paste();
        return true;
    default:
        return CFrameWnd::OnCmdMsg(id);
    }
}
