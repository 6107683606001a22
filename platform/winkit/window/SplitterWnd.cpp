#include <winkit/SplitterWnd.h>

#include <winkit/Mouse.h>
#include <winkit/Painting.h>

#include <utility>

bool CSplitterWnd::CreateStatic(HWND parent, int rows, int columns, UINT id)
{
    if (Handle() || rows < 1 || columns < 1 || columns > kMaxColumns)
        return false;
    m_views.clear();
    m_rows = CSplitterAxis(rows);
    m_columns = CSplitterAxis(columns);
    return Create({.parent = parent, .id = id, .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN});
}

const wchar_t* CSplitterWnd::WindowClass() const
{
    return RegisterWindowClass(L"WinkitSplitter", 0);
}

CWnd* CSplitterWnd::AddView(int row, int column, CSize size, std::unique_ptr<CWnd> view)
{
    m_rows.SetIdealSize(row, size.cy);
    m_columns.SetIdealSize(column, size.cx);
    const WindowOptions options{.parent = Handle(),
                                .rect = {{}, size},
                                .id = IdFromRowCol(row, column),
                                .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN};
    return view->Create(options) ? m_views.emplace_back(std::move(view)).get() : nullptr;
}

void CSplitterWnd::SetRowInfo(int row, int idealHeight, int minimumHeight)
{
    m_rows.SetIdealSize(row, idealHeight);
    m_rows.SetMinimumSize(row, minimumHeight);
}

void CSplitterWnd::SetColumnInfo(int column, int idealWidth, int minimumWidth)
{
    m_columns.SetIdealSize(column, idealWidth);
    m_columns.SetMinimumSize(column, minimumWidth);
}

void CSplitterWnd::RecalcLayout()
{
    const CRect client = GetClientRect();
    m_rows.Layout(client.Height());
    m_columns.Layout(client.Width());
    for (int row = 0; row < m_rows.Count(); ++row)
    {
        for (int column = 0; column < m_columns.Count(); ++column)
            PlacePane(row, column);
    }
    Invalidate(false);
}

void CSplitterWnd::PlacePane(int row, int column)
{
    const HWND pane = GetDlgItem(IdFromRowCol(row, column));
    if (!pane)
        return;
    // Each pane goes behind the one before it, so that the Tab key visits them in reading order.
    if (row >= m_rows.ShownCount())
        ::ShowWindow(pane, SW_HIDE);
    else
        SetWindowPos(pane, HWND_BOTTOM, m_columns.Start(column), m_rows.Start(row), m_columns.Size(column),
                     m_rows.Size(row), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CSplitterWnd::OnSize(UINT type, CSize)
{
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    const CPaintDC dc(Handle());
    const CRect client = GetClientRect();
    FillSolidRect(dc, dc.UpdateRect(), GetSysColor(COLOR_BTNFACE));

    // A bar's ends lie outside the window, so only its long sides get an edge.
    constexpr int kBar = CSplitterAxis::kBarSize;
    const HBRUSH edge = GetSysColorBrush(COLOR_BTNSHADOW);
    for (int bar = 0; bar < m_rows.ShownCount() - 1; ++bar)
    {
        const CRect rect(-1, m_rows.BarStart(bar), client.right + 1, m_rows.BarStart(bar) + kBar);
        FrameRect(dc, &rect, edge);
    }
    for (int bar = 0; bar < m_columns.ShownCount() - 1; ++bar)
    {
        const CRect rect(m_columns.BarStart(bar), -1, m_columns.BarStart(bar) + kBar, client.bottom + 1);
        FrameRect(dc, &rect, edge);
    }
}

std::optional<CSplitterWnd::Grip> CSplitterWnd::GripAt(CPoint point) const
{
    if (const auto bar = m_columns.BarAt(point.x))
        return Grip{false, *bar, static_cast<int>(point.x) - m_columns.BarStart(*bar)};
    if (const auto bar = m_rows.BarAt(point.y))
        return Grip{true, *bar, static_cast<int>(point.y) - m_rows.BarStart(*bar)};
    return std::nullopt;
}

bool CSplitterWnd::OnSetCursor(HWND under, UINT hitTest)
{
    const auto grip =
        under == Handle() && hitTest == HTCLIENT ? GripAt(ScreenToClient(PointerPosition())) : std::nullopt;
    if (!grip)
        return CWnd::OnSetCursor(under, hitTest);
    SetCursor(LoadCursorW(nullptr, grip->betweenRows ? IDC_SIZENS : IDC_SIZEWE));
    return true;
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (const auto grip = GripAt(point))
    {
        SetCapture(Handle());
        m_dragged = grip;
    }
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (!m_dragged)
        return;
    if (m_dragged->betweenRows)
        m_rows.MoveBar(m_dragged->bar, point.y - m_dragged->offset);
    else
        m_columns.MoveBar(m_dragged->bar, point.x - m_dragged->offset);
    RecalcLayout();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CSplitterWnd::OnLButtonUp(UINT keys, CPoint point)
{
    if (!m_dragged)
        return;
    OnMouseMove(keys, point);
    ReleaseCapture();
}

void CSplitterWnd::OnCaptureChanged(HWND)
{
    if (std::exchange(m_dragged, std::nullopt))
        OnBarMoved();
}
