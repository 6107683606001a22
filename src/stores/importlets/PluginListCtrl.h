#pragma once

#include "resources/stores/Ids.h"
#include "stores/list/ElementListCtrl.h"

/// The list of the Importlet manager, sorted by name. Its current row is the selected one.
class CPluginListCtrl final : public CElementListCtrl
{
public:
    enum Column
    {
        kNameColumn,
        kTypeColumn,
        kExtensionsColumn,
    };

    explicit CPluginListCtrl(IStoreBrowserImpl& manager)
        : CElementListCtrl(manager, {.id = IDC_IMPORTLETS_LIST,
                                     .style = LVS_SORTASCENDING,
                                     .currentState = LVIS_SELECTED,
                                     .headings = {IDS_IMPORTLETS_NAME_COLUMN, IDS_IMPORTLETS_TYPE_COLUMN,
                                                  IDS_IMPORTLETS_EXTENSIONS_COLUMN}})
    {
    }
};
