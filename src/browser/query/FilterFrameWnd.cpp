#include "browser/query/FilterFrameWnd.h"

bool CFilterFrameWnd::OnCreateClient(const CREATESTRUCTW&)
{
    constexpr int kLeastLeftWidth = 10;
    if (!m_splitter.CreateStatic(Handle(), 1, 2))
        return false;
    m_splitter.ModifyStyleEx(0, WS_EX_CONTROLPARENT);

    const CSize client = GetClientRect().Size();
    const CSize left(client.cx / 3, client.cy);
    const CSize right(client.cx - left.cx, client.cy);
    m_left = m_splitter.CreateView<CFilterEntityView>(0, 0, left);
    m_right = m_kind == Kind::Attributes ? m_splitter.CreateView<CFilterAttribView>(0, 1, right)
                                         : m_splitter.CreateView<CFilterListView>(0, 1, right);
    m_splitter.SetColumnInfo(0, left.cx, kLeastLeftWidth);
    return m_left && m_right;
}

void CFilterFrameWnd::SetCallback(CFilterFrameWndCallBack* callback)
{
    m_left->SetCallback(callback);
    m_right->SetCallback(callback);
}
