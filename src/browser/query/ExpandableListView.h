/*
 * Provides a pane that pairs a list with a toggle button, and variants that differ in the list
 * they make. The base class does the creation, layout and command handling, and calls
 * CreateListCtrl while its own window is being created. The list therefore exists only from then
 * on, and callers must create the pane before they use it.
 */
#pragma once

// The panes of a filter frame.

#include "browser/query/FilterEntityList.h"
#include "browser/query/FilterListCtrl.h"

#include <winkit/Controls.h>
#include <winkit/View.h>

/// A list, which it owns, under the button that extends and reduces it.
class CExpandableListView : public CView
{
public:
    static constexpr UINT kListId = 5;
    static constexpr UINT kButtonId = 6;

    // Dereferences the list, so it must not be called before OnCreate has made one.
    CExpandableListCtrl& GetList() const noexcept { return *m_list; }
    void SetCallback(CFilterFrameWndCallBack* callback);

    bool OnCmdMsg(UINT id) override;

protected:
    virtual std::unique_ptr<CExpandableListCtrl> CreateListCtrl() const = 0;
    virtual bool CanToggle() const { return true; }

    bool OnCreate(const CREATESTRUCTW&) override;
    void OnSize(UINT type, CSize client) override;

private:
    String GetButtonText() const;

    std::unique_ptr<CExpandableListCtrl> m_list;
    CButton m_button;
};

class CFilterEntityView : public CExpandableListView
{
protected:
    std::unique_ptr<CExpandableListCtrl> CreateListCtrl() const override;
};

class CFilterListView : public CExpandableListView
{
protected:
    std::unique_ptr<CExpandableListCtrl> CreateListCtrl() const override;
};

class CFilterAttribView : public CFilterListView
{
protected:
    std::unique_ptr<CExpandableListCtrl> CreateListCtrl() const override;
    // Leaves the button disabled, with the text for extending whatever the list's state.
    bool CanToggle() const override { return false; }
};
