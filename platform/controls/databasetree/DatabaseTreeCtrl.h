#pragma once

#include "databasetree/StoreTree.h"

#include <orvcontrols.h>
#include <winkit/OleControl.h>

/// Shows the data-store configuration as it was when the window was made. A double click chooses a data store, or asks
/// for a new one of a store type.
class CDatabaseTreeCtrl final : public DualObject<IORVDatabaseTree, COleControl>
{
public:
    static const ComClass kClass;

    CDatabaseTreeCtrl() : DualObject(kClass) {}

    HRESULT STDMETHODCALLTYPE GetChoice(VARIANT* storeType, VARIANT* name, long* status) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    bool OnCreate(const CREATESTRUCTW&) override;
    void OnSize(UINT, CSize client) override { m_tree.MoveWindow({{}, client}); }
    void OnSetFocus(HWND) override { m_tree.SetFocus(); }
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    void OnFontChanged() override;

    void ApplyFont();

    UniqueFont m_font; // Outlives the tree that uses it.
    CStoreTree m_tree;
};
