#pragma once

#include <winkit/Controls.h>
#include <winkit/ObjectFactory.h>
#include <winkit/OlePropertyPage.h>

/// The property page of the Importlet-manager control, which sets its `DisplayMode`.
class CImportletManagerPropPage final : public COlePropertyPage
{
public:
    static const ComClass kClass;

    CImportletManagerPropPage();

private:
    void DoDataExchange(CDataExchange& exchange) override;

    CComboBox m_modes;
    long m_mode = 0;
};
