/*
 * Holds the tab window and its three pages, and translates a `Pane` into the window of its page.
 * `CreateContent` must succeed before tabs are shown or activated, because pages are known to the
 * tab window by their handles. Taking out a tab does not destroy its page, so `ShowTab` can put
 * the same window back later.
 */
#include "browser/panes/ListView.h"

#include "browser/panes/ListController.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

namespace
{

UINT LabelOf(Pane pane) noexcept
{
    if (pane == Pane::AttributeList)
        return IDS_BROWSER_ATTRIBUTES_TAB;
    return pane == Pane::SearchList ? IDS_BROWSER_SEARCH_RESULTS : IDS_BROWSER_PROPERTIES;
}

} // namespace

ListView::ListView(CListController& controller)
    : m_attributeList(controller), m_searchList(controller), m_propertyList(CreatePropertyList(&controller))
{
}

ListView::~ListView()
{
    // The members are destroyed only after this body, so the child windows go while the objects
    // behind them still exist.
    DestroyWindow();
}

bool ListView::CreateContent(UINT baseId)
{
    const CRect client = GetClientRect();
    // The tab window comes first because it is the parent of the pages, and `&&` stops at the
    // first failure. With a `baseId` of 1 the pages get 1, 2 and 3, and the tab window 4.
    const bool created = m_tabs.Create({.parent = Handle(), .rect = client, .id = baseId + 3}) &&
                         m_attributeList.Create(client, m_tabs.Handle(), baseId) &&
                         m_searchList.Create(client, m_tabs.Handle(), baseId + 1) &&
                         m_propertyList->Create(client, &m_tabs, baseId + 2);
    if (!created)
        return false;

    m_tabs.SetFont(m_searchList.GetFont());
    for (const Pane pane : {Pane::AttributeList, Pane::SearchList, Pane::PropertyList})
        ShowTab(pane, true);
    return true;
}

HWND ListView::PageOf(Pane pane) const
{
    switch (pane)
    {
    case Pane::AttributeList:
        return m_attributeList.Handle();
    case Pane::SearchList:
        return m_searchList.Handle();
    case Pane::PropertyList:
        return m_propertyList->GetWnd()->Handle();
    // The trees have no page here.
    default:
        return nullptr;
    }
}

void ListView::ShowTab(Pane pane, bool show)
{
    const HWND page = PageOf(pane);
    if (page && show)
        m_tabs.AddTab(page, LoadText(LabelOf(pane)));
    else
        m_tabs.RemoveTab(page);
}

void ListView::ActivateTab(Pane pane)
{
    m_tabs.ActivateTab(PageOf(pane));
}

void ListView::OnSize(UINT, CSize client)
{
    // A size message can arrive while this window is being created, before `CreateContent` has
    // made the tabs.
    if (m_tabs.Handle())
        m_tabs.MoveWindow({CPoint(), client});
}

void ListView::OnSetFont(HFONT font)
{
    m_tabs.SetFont(font);
    m_attributeList.SetFont(font);
    m_searchList.SetFont(font);
    m_propertyList->SetFont(font);
}
