#pragma once

#include "browser/query/QueryBuilderDialog.h"

/// Asks for the conditions of a search.
class CSearchDialog : public CQueryBuilderDialog
{
public:
    CSearchDialog(CIBrowseXFilter& browseFilter, QueryDialogData& data, HWND parent);

protected:
    String GetTitle(bool filterActive) const override;
    const wchar_t* GetProfileSection() const override { return L"SearchDlg"; }
};
