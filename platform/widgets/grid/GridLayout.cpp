/*
 * Places the visible lines of an axis and answers position queries from that placement. The
 * GridAxis constructor fills m_slots with the headers and then with data lines from the scroll
 * position on, until the extent is used up. The slots stay sorted by line and by position, which
 * the binary searches rely on. GridLayout combines a row axis and a column axis for hit tests and
 * rectangles.
 */
#include <widgets/GridLayout.h>

#include <cstdlib>

namespace widgets
{
namespace
{
constexpr int kBoundaryReach = 3;
}

GridAxis::GridAxis(Shape shape) : m_shape(std::move(shape))
{
    m_shape.lastHeader = std::min(m_shape.lastHeader, m_shape.count);
    // With headers only, the first data line lies beyond count. std::clamp does not allow such
    // bounds, so the max is applied last and keeps the position out of the headers.
    m_shape.scrollPosition = std::max(FirstDataLine(), std::min(m_shape.scrollPosition, m_shape.count));

    int position = 0;
    const auto place = [&](int line) {
        const int size = m_shape.sizeOf(line);
        // Hidden lines get no slot, so line numbers may jump from one slot to the next while
        // positions never do.
        if (size <= 0)
            return;
        m_slots.push_back({line, position, position + size});
        position += size;
    };
    for (int line = 0; line <= m_shape.lastHeader; ++line)
        place(line);
    m_headerSize = position;
    // The last slot may reach past the extent, as a partly visible line is placed too.
    for (int line = m_shape.scrollPosition; line <= m_shape.count && position < m_shape.extent; ++line)
        place(line);
}

GridSpan GridAxis::VisibleDataLines() const
{
    return {ScrollPosition(), m_slots.empty() ? kNoLine : m_slots.back().line};
}

int GridAxis::LineAt(int position) const
{
    const bool inside = !m_slots.empty() && position >= 0 && position < m_slots.back().end;
    return inside ? NearestLine(position) : kNoLine;
}

int GridAxis::NearestLine(int position) const
{
    if (m_slots.empty())
        return kNoLine;
    // A shared edge belongs to the line that starts there: with slots 0 to 20 and 20 to 50,
    // position 20 gives the second. Positions beyond either end give the first or last slot.
    const auto slot = std::ranges::upper_bound(m_slots, position, {}, &Slot::end);
    return slot != m_slots.end() ? slot->line : m_slots.back().line;
}

int GridAxis::BoundaryAt(int position) const
{
    for (const Slot& slot : m_slots)
    {
        if (std::abs(slot.end - position) <= kBoundaryReach)
            return slot.line;
    }
    // A first header that has no size can still be pulled out from the window's edge.
    return m_shape.sizeOf(0) <= 0 && std::abs(position) <= kBoundaryReach ? 0 : kNoLine;
}

GridAxis::Slot GridAxis::Extent(GridSpan lines) const
{
    const auto first = std::ranges::lower_bound(m_slots, lines.first, {}, &Slot::line);
    const auto end = std::ranges::upper_bound(m_slots, lines.last, {}, &Slot::line);
    if (first >= end)
        return {kNoLine, 0, 0};
    return {first->line, first->start, std::prev(end)->end};
}

bool GridAxis::RestFits() const
{
    // The second test matters when the last line alone is larger than the room, since
    // FirstThatFits returns that line even so.
    return MaxScrollPosition() <= ScrollPosition() && (m_slots.empty() || m_slots.back().end <= m_shape.extent);
}

int GridAxis::MaxScrollPosition() const
{
    return FirstThatFits(m_shape.count);
}

int GridAxis::ScrollPositionFor(int line) const
{
    if (line < FirstDataLine() || line > m_shape.count)
        return ScrollPosition();
    return std::clamp(ScrollPosition(), FirstThatFits(line), line);
}

int GridAxis::PageSize() const
{
    const auto isWhole = [&](const Slot& slot) { return slot.line >= FirstDataLine() && slot.end <= m_shape.extent; };
    return std::max(1, static_cast<int>(std::ranges::count_if(m_slots, isWhole)));
}

int GridAxis::FirstThatFits(int last) const
{
    int room = m_shape.extent - m_headerSize;
    for (int line = last; line >= FirstDataLine(); --line)
    {
        room -= m_shape.sizeOf(line);
        // The min keeps a line that is too large by itself from yielding the line after it.
        if (room < 0)
            return std::min(line + 1, last);
    }
    return FirstDataLine();
}

GridHit GridLayout::HitTest(POINT point) const
{
    const GridCell cell = CellAt(point);
    const bool inHeaderRows = cell.row != kNoLine && cell.row < rows.FirstDataLine();
    // This comes before the validity test because a point just past the last column still grips
    // its boundary.
    if (inHeaderRows && cols.BoundaryAt(point.x) != kNoLine)
        return GridHit::ColBoundary;
    if (!cell.IsValid())
        return GridHit::Nothing;
    return inHeaderRows || cell.col < cols.FirstDataLine() ? GridHit::Header : GridHit::Cell;
}

RECT GridLayout::RectOf(const GridRange& range) const
{
    const GridAxis::Slot vertical = rows.Extent(range.rows);
    const GridAxis::Slot horizontal = cols.Extent(range.cols);
    if (vertical.line == kNoLine || horizontal.line == kNoLine)
        return {};
    return {horizontal.start, vertical.start, horizontal.end, vertical.end};
}

} // namespace widgets
