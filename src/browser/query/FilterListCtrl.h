#pragma once

#include "browser/model/TypeCodes.h"
#include "browser/query/ExpandableListCtrl.h"

/// The right list of the query dialogs: a row for each attribute, whose operator and operand are edited in place.
class CFilterListCtrl : public CExpandableListCtrl
{
public:
    enum Column : int
    {
        eAttributeColumn,
        eOperatorColumn,
        eOperandColumn,
    };

    /// The data of a row: the attribute's type, which chooses the operand's editor, and a number of its own.
    static LPARAM MakeRowData(DataTypeCode type, int number) noexcept { return MAKELPARAM(number, type); }

    bool Create(const CRect& rect, HWND parent, UINT id) override;
    void Toggle() override;
    bool IsExpanded() const override;

protected:
    bool CreateGrid(const CRect& rect, HWND parent, UINT id);

    void MakeRoomForEditor(int row, int column) override;
    void CreateEditor(int row, int column, const CRect& area) override;
    void OnEndLabelEdit(int row, int column, const wchar_t* text) override;
    void FitColumns(int width) override;

private:
    bool IsTimeCell(int row, int column) const;
    void EditOperator(int row, const CRect& area);
    void EditTime(int row, const CRect& area);

    /// Set from creation up to the first resize, which leaves the columns as they were made.
    bool m_keepCreatedColumns = false;
};

/// The right list of the attribute dialog: one column with check boxes, which the dialog sets.
class CFilterAttribCtrl : public CFilterListCtrl
{
public:
    bool Create(const CRect& rect, HWND parent, UINT id) override;
    void Toggle() override {}
    bool IsExpanded() const override { return true; }

protected:
    void FitColumns(int width) override { CExpandableListCtrl::FitColumns(width); }
    void OnKeyDown(UINT key) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
};
