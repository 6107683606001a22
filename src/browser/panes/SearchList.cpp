/*
 * Empties the search result list, hands its nodes back to the view, and marks the heading while a
 * filter is active.
 */
#include "browser/panes/SearchList.h"

#include "browser/model/ITNBConfig.h"
#include "browser/panes/ListController.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>

void CSearchList::Clear()
{
    // Copied before `ClearRows` empties the table, and in reverse, so the last row is released
    // first.
    const std::vector<CListTable::Row> rows(Table().Rows().rbegin(), Table().Rows().rend());
    ClearRows();
    for (const CListTable::Row& row : rows)
    {
        if (Existing(row.node))
            View().ReleaseSearchResult(row.node);
    }
    Controller().DropStaleProperties();
}

String CSearchList::GetZeroColumnHeading() const
{
    const String title = View().GetConfig()->GetSearchListTitle();
    return View().IsFilterActive() ? FormatText(IDS_BROWSER_FILTER_ENABLED, title) : title;
}
