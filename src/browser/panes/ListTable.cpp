/*
 * Keeps rows, column texts and a map from node to row number in step. Each row that is no gap has
 * one entry in the map, and column 0 has a text for every row, while the attribute columns may be
 * shorter. `Remove` only empties a row, so the numbers of the others stay valid until `Arrange`
 * closes the gaps and renumbers the map.
 */
#include "browser/panes/ListTable.h"

#include "base/ScopeExit.h"
#include "browser/model/TypeCodes.h"

namespace
{

template <class Element>
void Keep(std::vector<Element>& elements, std::span<const int> indexes)
{
    std::vector<Element> kept;
    kept.reserve(indexes.size());
    for (const int index : indexes)
        kept.push_back(std::move(elements.at(index)));
    elements = std::move(kept);
}

} // namespace

CListTable::CListTable()
{
    // The name column exists from the start; `Add` takes the first column without a test.
    AddColumn(L"<<0>>", eTypeString);
}

CBrowseNode* CListTable::NodeAt(int row) const noexcept
{
    return row >= 0 && row < RowCount() ? m_rows[row].node : nullptr;
}

int CListTable::FindItemByData(const CBrowseNode* node) const noexcept
{
    const auto found = m_rowOf.find(node);
    return found == m_rowOf.end() ? kNone : found->second;
}

std::wstring_view CListTable::TextAt(int row, int column) const noexcept
{
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= std::ssize(m_columns[column].cells))
        return {};
    return m_columns[column].cells[row];
}

bool CListTable::Add(const Row& row, std::wstring name)
{
    // The entry is made before the row, so `RowCount` is still the new row's number. A null node
    // or one that already has a row is refused with nothing changed.
    if (!row.node || !m_rowOf.try_emplace(row.node, RowCount()).second)
        return false;

    std::vector<std::wstring>& names = m_columns.front().cells;
    // If one of the insertions throws, the map entry and the name go again, so that no node points
    // to a row that is not there.
    ScopeExit undo([&] {
        m_rowOf.erase(row.node);
        names.resize(m_rows.size());
    });
    names.push_back(std::move(name));
    m_rows.push_back(row);
    undo.Dismiss();
    return true;
}

bool CListTable::Remove(const CBrowseNode* node) noexcept
{
    const int row = FindItemByData(node);
    if (row == kNone)
        return false;
    m_rowOf.erase(node);
    m_rows[row] = {};
    return true;
}

bool CListTable::SetStateImage(const CBrowseNode* node, int image) noexcept
{
    const int row = FindItemByData(node);
    // `exchange` returns the old image, so setting the same one again answers false.
    return row != kNone && std::exchange(m_rows[row].stateImage, image) != image;
}

void CListTable::Clear() noexcept
{
    // Assigning new containers also gives up their memory, which `clear` need not do. The columns
    // themselves stay.
    m_rows = decltype(m_rows)();
    m_rowOf = decltype(m_rowOf)();
    for (Column& column : m_columns)
        column.cells = decltype(column.cells)();
}

std::vector<int> CListTable::FilledRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < RowCount(); ++row)
    {
        if (m_rows[row].node)
            rows.push_back(row);
    }
    return rows;
}

// `rows` must name each filled row exactly once: a node left out would be mapped to `kNone`, and a
// row named twice would be moved from twice. With three rows and `rows` {2, 0}, the answer is {1,
// -1, 0}.
std::vector<int> CListTable::Arrange(std::span<const int> rows)
{
    std::vector<int> newRows(m_rows.size(), kNone);
    for (int row = 0; row < std::ssize(rows); ++row)
        newRows.at(rows[row]) = row;

    Keep(m_rows, rows);
    for (Column& column : m_columns)
        Keep(column.cells, rows);
    for (auto& [node, row] : m_rowOf)
        row = newRows[row];
    return newRows;
}

int CListTable::FindColumn(const String& path) const noexcept
{
    // Starts at 1, as column 0 holds the names and is no attribute.
    for (int column = 1; column < ColumnCount(); ++column)
    {
        if (m_columns[column].path.compare(path) == 0)
            return column;
    }
    return kNone;
}
