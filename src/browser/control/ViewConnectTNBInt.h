#pragma once

#include "browser/control/AttributeListTNBInt.h"
#include "browser/control/ElementsTNBInt.h"

#include <runtime/Instance.h>

/// Owns the control's view, and does for the control and its sub-objects whatever takes more than one call of it.
///
/// The sub-objects share the adapter and its parts with the control, because a host may keep them longer. The control
/// closes the view when it ends, and they answer from then on as they do before a store is opened.
class CViewConnectTNBInt
{
public:
    /// `callback` must last until the view is closed.
    explicit CViewConnectTNBInt(IAXToTreeBrowser& callback);

    /// A share of its own, which keeps the view for the length of `View()->Call()` whatever the host does in an event.
    std::shared_ptr<CViewConnect> View() const noexcept { return m_view; }

    std::shared_ptr<CElementsTNBInt> GetMarkedAdapter() const noexcept { return m_marked; }
    std::shared_ptr<CElementsTNBInt> GetSelectedAdapter() const noexcept { return m_selected; }
    std::shared_ptr<CGenericAttributeListTNBInt> GetAttributeListAdapter() const noexcept { return m_attributeList; }
    std::shared_ptr<CGenericAttributeListTNBInt> GetSearchListAdapter() const noexcept { return m_searchList; }

    CElementTNBInt MakeElement(const CBrowseNode* node) const { return {node, *m_view}; }

    int RefreshAll();
    /// A first name switches the filter on, and an empty one after it off. While it is on, the file acts at once; one
    /// that cannot be read is not taken, and the name and the state before it stay.
    void SetFilterFileName(const String& path);
    void SetShowMetaInfo(bool show);

    // Null stands for no type at all. An object that is not a type changes nothing.
    ComPtr<IRuntimeEntity> GetSelectType() const { return FindType(m_view->GetListTypeText()); }
    void SetSelectType(IUnknown* type) { SetType(&CViewConnect::SetSelectType, type); }
    ComPtr<IRuntimeEntity> GetMarkType() const { return FindType(m_view->GetResultTypeText()); }
    void SetMarkType(IUnknown* type) { SetType(&CViewConnect::SetMarkType, type); }

private:
    ComPtr<IRuntimeEntity> FindType(const String& name) const;
    void SetType(int (CViewConnect::*set)(const String&), IUnknown* type);
    void KeepFilterInForce(const String& previous, bool wasActive);

    std::shared_ptr<CViewConnect> m_view;
    std::shared_ptr<CElementsTNBInt> m_marked;
    std::shared_ptr<CElementsTNBInt> m_selected;
    std::shared_ptr<CGenericAttributeListTNBInt> m_attributeList;
    std::shared_ptr<CGenericAttributeListTNBInt> m_searchList;
};
