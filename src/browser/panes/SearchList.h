#pragma once

#include "browser/panes/IBrowseXList.h"

/// The list of what the last search found. Some of its nodes exist only for their rows.
class CSearchList : public CIBrowseXList
{
public:
    explicit CSearchList(CListController& controller) : CIBrowseXList(controller, Pane::SearchList) {}

    void Clear() override;

protected:
    String GetZeroColumnHeading() const override;
};
