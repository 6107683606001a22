#pragma once

#include "stores/importlets/ILMElementCollImpl.h"
#include "stores/importlets/ILMElementInt.h"
#include "stores/importlets/ImportletManagerInterface.h"
#include "stores/importlets/PluginListCtrl.h"
#include "stores/list/StoreBrowserImpl.h"

/// The working half of the Importlet-manager control.
class CImportletManagerImpl final
    : public tStoreBrowserImpl<IImportletManagerImpl, CPluginListCtrl, CILMElementCollImpl, CILMElementCollInt>
{
public:
    explicit CImportletManagerImpl(COleControl& control);

    void Refresh() override;
    void SetLockUpdate(bool lock) override;
    /// Throws `eErrNoData` when the dialog was confirmed but left no Importlet.
    ComPtr<IPorvILMElement> New() override;
    /// Throws `eErrNotFound` for null, and `eErrNoData` for an Importlet without file extensions.
    bool EditProperties(IPorvILMElement* element) override;

    long GetDisplayMode() const override { return m_displayMode; }
    void SetDisplayMode(long mode, bool refresh) override;
    bool SetColumnWidth(int column, int width) override;
    void SetNoColumnHeader(bool noHeader) override;
    void OnEditScript(const String& path, const String& pluginType) override;

private:
    std::vector<ElementRow> GetRows() override;
    bool RemoveIfConfirmed(CILMElementImpl& importlet) override;
    void FillContextMenu(const CILMElementImpl* focused) override;
    bool RunCommand(int id) override;

    void RunRemoveCommand();
    bool RunPropertiesDialog(const String& name, const String& type);

    long m_displayMode = eDisplayAll;
};
