#pragma once

#include "browser/model/IBrowseXFilter.h"
#include "browser/query/Conditions.h"
#include "browser/query/FilterFrameDialog.h"

/// Lets the user state conditions on attributes, entity by entity. The rows of the criteria list are the only copy of
/// the edits to the current entity until they are committed to its filter in the dialog's data.
class CQueryBuilderDialog : public CFilterFrameDialog
{
public:
    bool OnCmdMsg(UINT id) override;

protected:
    CQueryBuilderDialog(CIBrowseXFilter& browseFilter, QueryDialogData& data, UINT templateId, HWND parent);

    virtual String GetTitle(bool filterActive) const = 0;
    /// The dialog is about to end with OK, and its data is final. False keeps it open.
    virtual bool OnConfirmed() { return true; }

    CIBrowseXFilter& BrowseFilter() const noexcept { return m_browseFilter; }
    QueryDialogData& Data() const noexcept { return m_data; }

    /// Brings the data up to date with all controls. False, with the user on the row, when an operand is wrong.
    bool CommitAll();
    /// Shows the data anew, and drops what was not committed.
    void ShowData();

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;
    void ShowHelp() override;

private:
    void ToggleAllAttributes() override;
    bool IsShowingAllAttributes() const override { return m_showAllAttributes; }
    void ToggleAllEntities() override;
    bool IsShowingAllEntities() const override { return m_showAllEntities; }
    bool SelectEntity(int row) override;
    void CriteriaChanged(int row) override;

    void ReadCaseSensitivity();
    void FillEntityList();
    void FillCriteriaList();
    OperandProblem CommitCriteria();
    bool CommitOrReturnToRow(bool tell = false);
    void Reset();

    bool IsOfListType(int entity) const noexcept;
    bool HasConditions(int entity) const noexcept;

    CIBrowseXFilter& m_browseFilter;
    QueryDialogData& m_data;
    /// An index into the data, as the rows of the entity list have for theirs.
    std::optional<int> m_currentEntity;
    bool m_caseSensitive = true;
    /// As the filters had it.
    bool m_givenCaseSensitive = true;
    /// Since then a criterion has been made from a row's text, with the box's setting.
    bool m_builtCriteria = false;
    bool m_showAllEntities = false;
    bool m_showAllAttributes = false;
};
