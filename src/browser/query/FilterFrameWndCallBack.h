#pragma once

#include <winkit/ListCtrl.h>

/// How the two lists of a filter frame report to their dialog.
class CFilterFrameWndCallBack
{
public:
    // The buttons above the lists.
    virtual void ToggleAllAttributes() {}
    virtual bool IsShowingAllAttributes() const { return true; }
    virtual void ToggleAllEntities() = 0;
    virtual bool IsShowingAllEntities() const = 0;

    /// A row of the entity list is about to be selected; false refuses that.
    virtual bool SelectEntity(int row) = 0;

    // From the attribute list. `row` is the first selected one.
    virtual void OnListClick(const CListCtrl::Hit&) {}
    virtual void OnListKey(UINT /*key*/, int /*row*/) {}

    /// An edit in the criteria list has ended.
    virtual void CriteriaChanged(int /*row*/) {}

protected:
    ~CFilterFrameWndCallBack() = default;
};
