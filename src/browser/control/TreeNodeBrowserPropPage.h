#pragma once

#include <winkit/ObjectFactory.h>
#include <winkit/OlePropertyPage.h>

/// The browser control's first property page, for its own switches.
class CTreeNodeBrowserPropPage final : public COlePropertyPage
{
public:
    static const ComClass kClass;

    CTreeNodeBrowserPropPage();

private:
    void DoDataExchange(CDataExchange& exchange) override;

    bool m_showAttributeList = true;
    bool m_showSearchList = true;
    bool m_showPropertyList = true;
    bool m_enableContextMenu = true;
    bool m_enableDragDrop = true;
    bool m_enableMultipleSelection = true;
};
