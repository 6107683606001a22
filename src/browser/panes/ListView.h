#pragma once

#include "browser/panes/AttrList.h"
#include "browser/panes/SearchList.h"
#include "proplist/PropertyListImpl.h"

#include <widgets/TabWnd.h>
#include <winkit/View.h>

/// The right pane of the list controller: the tabs "Attributes", "Search Results" and "Properties".
class ListView : public CView
{
public:
    explicit ListView(CListController& controller);
    ~ListView() override;

    /// The three pages get the identifiers from `baseId` on, and the tab window the next.
    bool CreateContent(UINT baseId);

    CAttrList& GetAttributeList() noexcept { return m_attributeList; }
    CSearchList& GetSearchList() noexcept { return m_searchList; }
    IPropertyListImpl& GetPropertyList() const noexcept { return *m_propertyList; }
    const widgets::TabWnd& GetTabs() const noexcept { return m_tabs; }

    /// A tab that comes back is the last.
    void ShowTab(Pane pane, bool show);
    void ActivateTab(Pane pane);
    bool IsEmpty() const noexcept { return !m_tabs.ActivePage(); }

protected:
    void OnSize(UINT type, CSize client) override;
    void OnSetFont(HFONT font) override;
    void OnSetFocus(HWND) override { m_tabs.SetFocus(); }

private:
    HWND PageOf(Pane pane) const;

    widgets::TabWnd m_tabs;
    CAttrList m_attributeList;
    CSearchList m_searchList;
    ComPtr<IPropertyListImpl> m_propertyList;
};
