#pragma once

#include "browser/query/ExpandableListView.h"

#include <winkit/FrameWnd.h>
#include <winkit/SplitterWnd.h>

/// The two lists of the query and attribute dialogs, side by side: entities on the left, and on the right the
/// conditions or the attributes of the selected one.
class CFilterFrameWnd : public CFrameWnd
{
public:
    enum class Kind
    {
        Conditions,
        Attributes,
    };

    explicit CFilterFrameWnd(Kind kind) : m_kind(kind) {}

    // These need the window to have been created.
    CExpandableListCtrl& GetLeftList() const noexcept { return m_left->GetList(); }
    CExpandableListCtrl& GetRightList() const noexcept { return m_right->GetList(); }
    void SetCallback(CFilterFrameWndCallBack* callback);

protected:
    bool OnCreateClient(const CREATESTRUCTW&) override;

private:
    Kind m_kind;
    CSplitterWnd m_splitter;
    CExpandableListView* m_left = nullptr;
    CExpandableListView* m_right = nullptr;
};
