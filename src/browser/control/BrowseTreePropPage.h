/*
 * Declares the property page that edits the browse tree's options, with one member for each value
 * that passes between the dialog and the object.
 */
#pragma once

#include "browser/control/BrowseTreeIntEx.h"
#include "browser/control/COMSubObjectPropertyPage.h"

#include <winkit/Controls.h>
#include <winkit/ObjectFactory.h>

/// The browser control's second property page, for its `BrowseTree`.
class CBrowseTreePropPage final : public COMSubObjectPropertyPage
{
public:
    static const ComClass kClass;

    CBrowseTreePropPage();

private:
    ComPtr<IDispatch> GetSubObject(IORVTreeNodeBrowser& control) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void LoadNumbers(const CDataExchange& exchange);
    void ApplyNumbers(const CDataExchange& exchange);

    bool m_canSplit = true;
    bool m_showTypeInfo = false;
    bool m_showValueInfo = false;
    bool m_showMetaInfo = false;
    // Like the other initial values, this stands until `LoadNumbers` reads the property; it shares
    // its constant with the control's stored default.
    long m_maxData = CBrowseTreeIntEx::kDefaultMaxData;
    long m_sortBehavior = eSortAlphabetically;
    CSpinButtonCtrl m_spin;
};
