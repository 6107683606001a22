#pragma once

#include <string>
#include <vector>

namespace widgets
{

/// The columns of a tree, side by side from x = 0. There is always column 0, which holds the tree itself.
class TreeColumns
{
public:
    static constexpr int kNone = -1;

    int Count() const noexcept { return static_cast<int>(m_columns.size()); }
    const std::wstring& Heading(int column) const { return m_columns.at(column).heading; }
    /// The owner's number for what the column shows; 0 for column 0.
    int Content(int column) const { return m_columns.at(column).content; }
    int Width(int column) const { return m_columns.at(column).width; }
    /// Column `Count()` starts where the last one ends.
    int Left(int column) const;
    int TotalWidth() const { return Left(Count()); }

    int Find(int content) const noexcept;
    int ColumnAt(int x) const noexcept;
    /// The column whose right edge can be gripped at `x`; the last of several, so that one of no width can be opened.
    int DividerAt(int x) const noexcept;

    /// Inserts behind column 0 at the earliest and at the end at the latest.
    void Insert(int column, int content, std::wstring heading, int width);
    /// Column 0 stays.
    void Remove(int column);
    void SetHeading(int column, std::wstring heading) { m_columns.at(column).heading = std::move(heading); }
    void SetWidth(int column, int width);

private:
    struct Column
    {
        int content = 0;
        std::wstring heading;
        int width = 0;
    };

    std::vector<Column> m_columns = std::vector<Column>(1);
};

} // namespace widgets
