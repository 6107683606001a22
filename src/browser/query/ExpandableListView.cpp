/*
 * Stacks a toggle button on top of a list and keeps the button's text in step with the list's
 * state. OnCreate obtains the list from the derived class and creates both windows; OnSize then
 * shares the area between them. A press reaches OnCmdMsg, which toggles the list before reading
 * its new state for the text.
 */
#include "browser/query/ExpandableListView.h"

#include "resources/query/Ids.h"

#include <winkit/Resources.h>

#include <algorithm>

bool CExpandableListView::OnCreate(const CREATESTRUCTW&)
{
    // Lets dialog keyboard navigation reach the button and the list inside this pane.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    m_list = CreateListCtrl();
    if (!m_button.Create({.parent = Handle(), .id = kButtonId, .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP}) ||
        !m_list->Create(GetClientRect(), Handle(), kListId))
        return false;

    m_button.SetFont(m_list->GetHeaderFont());
    m_button.SetText(GetButtonText());
    m_button.EnableWindow(CanToggle());
    return true;
}

void CExpandableListView::OnSize(UINT, CSize client)
{
    if (!m_list)
        return;
    // In a pane lower than the header the button takes all the height: with a header of 24 and a
    // client height of 10, the list runs from 10 to 10.
    const int buttonHeight = std::min<int>(m_list->GetHeaderRect().Height(), client.cy);
    m_button.MoveWindow({0, 0, client.cx, buttonHeight});
    m_list->MoveWindow({0, buttonHeight, client.cx, client.cy});
}

void CExpandableListView::SetCallback(CFilterFrameWndCallBack* callback)
{
    m_list->SetCallback(callback);
    m_button.SetText(GetButtonText());
}

bool CExpandableListView::OnCmdMsg(UINT id)
{
    if (id != kButtonId)
        return false;
    m_list->Toggle();
    m_button.SetText(GetButtonText());
    return true;
}

String CExpandableListView::GetButtonText() const
{
    return LoadText(CanToggle() && m_list->IsExpanded() ? IDS_QUERY_REDUCE_LIST : IDS_QUERY_EXTEND_LIST);
}

std::unique_ptr<CExpandableListCtrl> CFilterEntityView::CreateListCtrl() const
{
    return std::make_unique<CFilterEntityList>();
}

std::unique_ptr<CExpandableListCtrl> CFilterListView::CreateListCtrl() const
{
    return std::make_unique<CFilterListCtrl>();
}

std::unique_ptr<CExpandableListCtrl> CFilterAttribView::CreateListCtrl() const
{
    return std::make_unique<CFilterAttribCtrl>();
}
