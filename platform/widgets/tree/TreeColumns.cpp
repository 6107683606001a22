#include <widgets/TreeColumns.h>

#include <algorithm>
#include <cstdlib>

namespace widgets
{

int TreeColumns::Left(int column) const
{
    int left = 0;
    for (int before = 0; before < column; ++before)
        left += Width(before);
    return left;
}

int TreeColumns::Find(int content) const noexcept
{
    const auto found = std::ranges::find(m_columns, content, &Column::content);
    return found == m_columns.end() ? kNone : static_cast<int>(found - m_columns.begin());
}

int TreeColumns::ColumnAt(int x) const noexcept
{
    for (int column = 0; column < Count() && x >= 0; ++column)
    {
        x -= Width(column);
        if (x < 0)
            return column;
    }
    return kNone;
}

int TreeColumns::DividerAt(int x) const noexcept
{
    constexpr int kReach = 4;
    for (int column = Count() - 1; column >= 0; --column)
    {
        if (std::abs(x - Left(column + 1)) <= kReach)
            return column;
    }
    return kNone;
}

void TreeColumns::Insert(int column, int content, std::wstring heading, int width)
{
    m_columns.insert(m_columns.begin() + std::clamp(column, 1, Count()), {content, std::move(heading), width});
}

void TreeColumns::Remove(int column)
{
    if (column > 0 && column < Count())
        m_columns.erase(m_columns.begin() + column);
}

void TreeColumns::SetWidth(int column, int width)
{
    m_columns.at(column).width = std::max(width, 0);
}

} // namespace widgets
