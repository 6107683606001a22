#include "browser/query/FilterDialog.h"

#include "resources/browsercontrol/Ids.h"
#include "resources/query/Ids.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

CFilterDialog::CFilterDialog(CIBrowseXFilter& browseFilter, QueryDialogData& data, HWND parent)
    : CQueryBuilderDialog(browseFilter, data, IDD_FILTER, parent)
{
    AddConstraint(IDC_QUERY_COMBINE, g_flexHorzFixed, g_flexVertMove);
    AddConstraint(IDC_QUERY_FILE_GROUP, g_flexHorzStretch, g_flexVertMove);
    AddConstraint(IDC_QUERY_FILE_NAME, g_flexHorzStretch, g_flexVertMove);
    AddConstraint(IDC_QUERY_LOAD, g_flexHorzFixed, g_flexVertMove);
    AddConstraint(IDC_QUERY_SAVE_AS, g_flexHorzMove, g_flexVertMove);
}

String CFilterDialog::GetTitle(bool) const
{
    return LoadText(IDS_QUERY_FILTER_TITLE);
}

bool CFilterDialog::OnInitDialog()
{
    const bool defaultFocus = CQueryBuilderDialog::OnInitDialog();
    ShowFileName();
    return defaultFocus;
}

void CFilterDialog::DoDataExchange(CDataExchange& exchange)
{
    CQueryBuilderDialog::DoDataExchange(exchange);
    exchange.Check(IDC_QUERY_COMBINE, Data().combine);
}

bool CFilterDialog::OnCmdMsg(UINT id)
{
    if (CQueryBuilderDialog::OnCmdMsg(id))
        return true;
    if (id == IDC_QUERY_LOAD)
        Load();
    else if (id == IDC_QUERY_SAVE_AS)
        SaveAs();
    return id == IDC_QUERY_LOAD || id == IDC_QUERY_SAVE_AS;
}

void CFilterDialog::Load()
{
    String unreadable;
    const QueryResult result = BrowseFilter().ApplyEntityFilters(Data(), unreadable);
    if (result == eQueryOk)
        ShowData();
    else if (result == eQueryFailed)
        ShowError(FormatText(IDS_QUERY_LOAD_FAILED, unreadable, BrowseFilter().GetFilterFileError()),
                  IDS_TNB_LOAD_FILTER);
    ShowFileName();
}

void CFilterDialog::SaveAs()
{
    const String previous = BrowseFilter().GetFilterFileName();
    if (!CommitAll() || !BrowseFilter().AskFilterFile())
        return;
    // The user kept the file rather than lose what it holds, so the new one, which was not written, is not taken.
    if (!Save())
        BrowseFilter().RestoreFilterFileName(previous);
    ShowFileName();
}

bool CFilterDialog::Save()
{
    // The filter would be lost, and the file written without it.
    if (const ToEntityDa* refused = BrowseFilter().FindRefusedFilter(Data()))
    {
        ShowError(FormatText(IDS_QUERY_NESTS_TOO_DEEPLY, BrowseFilter().GetEntityName(refused)), IDS_QUERY_SAVE_FILTER);
        return false;
    }
    if (!BrowseFilter().KeepsFileConditions(Data()) &&
        ShowMessageBox(Handle(), LoadText(IDS_QUERY_REPLACES_CONDITIONS), LoadText(IDS_QUERY_SAVE_FILTER),
                       MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return false;
    if (!BrowseFilter().ApplyDialogResult(Data()))
        ShowError(LoadText(IDS_QUERY_SAVE_FAILED), IDS_QUERY_SAVE_FILTER);
    return true;
}

void CFilterDialog::ShowFileName()
{
    SetItemText(IDC_QUERY_FILE_NAME, BrowseFilter().GetFilterFileName());
}

void CFilterDialog::ShowError(const String& text, UINT caption) const
{
    ShowMessageBox(Handle(), text, LoadText(caption), MB_OK | MB_ICONERROR);
}
