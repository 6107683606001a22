#pragma once

#include "browser/query/QueryBuilderDialog.h"

/// Asks for the conditions of the browse filter, and loads and saves them. While there is a filter file, OK saves too.
class CFilterDialog : public CQueryBuilderDialog
{
public:
    CFilterDialog(CIBrowseXFilter& browseFilter, QueryDialogData& data, HWND parent);

    bool OnCmdMsg(UINT id) override;

protected:
    String GetTitle(bool filterActive) const override;
    const wchar_t* GetProfileSection() const override { return L"FilterDlg"; }
    bool OnConfirmed() override { return Save(); }

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;

private:
    void Load();
    void SaveAs();
    /// False when a filter would be lost, or when the user would rather not lose what the filter file holds.
    bool Save();
    void ShowFileName();
    void ShowError(const String& text, UINT caption) const;
};
