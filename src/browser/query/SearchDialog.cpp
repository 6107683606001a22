/*
 * Runs the query builder on the search template and supplies its title, which is set into a second
 * text while a filter is active.
 */
#include "browser/query/SearchDialog.h"

#include "resources/browser/Ids.h"
#include "resources/query/Ids.h"

#include <winkit/Resources.h>

CSearchDialog::CSearchDialog(CIBrowseXFilter& browseFilter, QueryDialogData& data, HWND parent)
    : CQueryBuilderDialog(browseFilter, data, IDD_SEARCH, parent)
{
}

String CSearchDialog::GetTitle(bool filterActive) const
{
    const String title = LoadText(IDS_QUERY_SEARCH_TITLE);
    return filterActive ? FormatText(IDS_BROWSER_FILTER_ENABLED, title) : title;
}
