#pragma once

#include "stores/datastores/DataStoreBrowserInterface.h"
#include "stores/list/ElementListCtrl.h"

/// The list of the data-store browser, whose names can be edited in place. Its current row is the focused one.
class CStoreListCtrl final : public CElementListCtrl
{
public:
    explicit CStoreListCtrl(IDataStoreBrowserImpl& browser);

    void EditCurrentLabel();

private:
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    bool OnCommandKey(UINT key) override;
    bool IsCommandKey(UINT key) const override { return key == VK_F2; }
    bool BeginLabelEdit(const LVITEMW& item);
    bool EndLabelEdit(const LVITEMW& item);
    std::optional<String> GetEditedText(const LVITEMW& item) const;

    IDataStoreBrowserImpl& m_browser;
    /// What the row that is being edited was called.
    String m_oldName;
};
