#pragma once

#include "stores/datastores/DSBElementCollImpl.h"
#include "stores/datastores/DSBElementInt.h"
#include "stores/datastores/StoreListCtrl.h"
#include "stores/list/StoreBrowserImpl.h"

/// The working half of the data-store-browser control.
class CDataStoreBrowserImpl final
    : public tStoreBrowserImpl<IDataStoreBrowserImpl, CStoreListCtrl, CDSBElementCollImpl, CDSBElementCollInt>
{
public:
    explicit CDataStoreBrowserImpl(COleControl& control);

    /// Refills the list even while updates are locked.
    void Refresh() override;
    ComPtr<IPorvDSBElement> New() override;
    /// Throws `eErrNotFound` for null. A failure of the dialog or of the storing counts as a cancel.
    bool EditProperties(IPorvDSBElement* element) override;

    StoreBrowserMode GetMode() const override { return GetCollection().GetMode(); }
    void SetMode(StoreBrowserMode mode) override;
    bool OnBeginLabelEdit() override;
    bool OnEndLabelEdit(const String& oldName, const String& newName) override;

private:
    std::vector<ElementRow> GetRows() override;
    bool RemoveIfConfirmed(CDSBElementImpl& store) override;
    void FillContextMenu(const CDSBElementImpl* focused) override;
    bool RunCommand(int id) override;

    bool AddDataStore(IConfiguration& configuration, const String& name, const String& storeType);
    bool EditParameters(const String& name, const String& storeType, String parameters, const String& title);
};
