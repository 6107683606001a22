#pragma once

#include "base/hv/qar/StringBase.h"
#include "browser/panes/PaneTypes.h"

#include <span>
#include <unordered_map>
#include <vector>

class ToInstDa;

/// The rows and texts of an instance list, without a window. Column 0 holds the names.
///
/// A removed row stays as a gap, and a new row has only its name, until the list next tidies up: so a run of changes
/// costs no more than one pass.
class CListTable
{
public:
    static constexpr int kNone = -1;

    struct Row
    {
        /// Null in a gap.
        CBrowseNode* node = nullptr;
        ToInstDa* instance = nullptr;
        int image = 0;
        /// Counted from 1; 0 shows none.
        int stateImage = 0;
    };

    struct Column
    {
        String path;
        int typeCode = 0;
        /// The texts of the first rows; the rest have not been read yet.
        std::vector<std::wstring> cells = {};
    };

    CListTable();

    int RowCount() const noexcept { return static_cast<int>(m_rows.size()); }
    std::span<const Row> Rows() const noexcept { return m_rows; }
    /// Null for a gap, and for a row that is not there.
    CBrowseNode* NodeAt(int row) const noexcept;
    int FindItemByData(const CBrowseNode* node) const noexcept;
    std::wstring_view TextAt(int row, int column) const noexcept;

    // These tell whether anything changed.
    bool Add(const Row& row, std::wstring name);
    bool Remove(const CBrowseNode* node) noexcept;
    bool SetStateImage(const CBrowseNode* node, int image) noexcept;
    void Clear() noexcept;

    bool HasGaps() const noexcept { return m_rows.size() > m_rowOf.size(); }
    /// The rows that are no gaps, for `Arrange`.
    std::vector<int> FilledRows() const;
    /// Keeps the given rows, in that order, and returns the new number of each old one. All cells must have been read.
    std::vector<int> Arrange(std::span<const int> rows);

    int ColumnCount() const noexcept { return static_cast<int>(m_columns.size()); }
    Column& ColumnAt(int column) { return m_columns.at(column); }
    const Column& ColumnAt(int column) const { return m_columns.at(column); }
    /// Among the attribute columns.
    int FindColumn(const String& path) const noexcept;
    void AddColumn(const String& path, int typeCode) { m_columns.push_back({path, typeCode}); }
    void RemoveColumn(int column) { m_columns.erase(m_columns.begin() + column); }

private:
    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
    std::unordered_map<const CBrowseNode*, int> m_rowOf;
};
