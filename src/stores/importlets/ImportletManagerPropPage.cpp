/*
 * Moves `DisplayMode` between the control and a combo box, where a position in the box is an index
 * into `kDisplayModes`.
 */
#include "stores/importlets/ImportletManagerPropPage.h"

#include "stores/importlets/DisplayModes.h"

#include <winkit/Resources.h>

const ComClass CImportletManagerPropPage::kClass{__uuidof(ORVImportletManagerPropPage),
                                                 L"PORV.ImportletManagerPropPage.1", IDS_IMPORTLETS_PAGE,
                                                 &CreateInstance<CImportletManagerPropPage>};

CImportletManagerPropPage::CImportletManagerPropPage()
    : COlePropertyPage(IDD_IMPORTLETS_PAGE, IDS_IMPORTLETS_PAGE_CAPTION)
{
}

void CImportletManagerPropPage::DoDataExchange(CDataExchange& exchange)
{
    exchange.Control(IDC_IMPORTLETS_DISPLAY_MODE, m_modes);
    // The exchange runs for loading and for saving, so a box that already has its entries must not
    // get them twice.
    if (m_modes.GetCount() == 0)
    {
        for (const DisplayModeEntry& entry : kDisplayModes)
            m_modes.AddString(LoadText(entry.text));
    }

    // Has to come before `ExchangeProperty`, which takes `m_mode` when saving. Without a selection
    // the index is -1, and `m_mode` stays.
    if (exchange.IsSaving() && m_modes.GetCurSel() >= 0)
        m_mode = kDisplayModes[m_modes.GetCurSel()].mode;
    ExchangeProperty(exchange, m_mode, L"DisplayMode");
    m_modes.SetCurSel(FindDisplayMode(m_mode));
}
