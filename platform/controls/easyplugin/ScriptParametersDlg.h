#pragma once

#include "easyplugin/EasyImportlet.h"

#include <winkit/Dialog.h>
#include <winkit/ListCtrl.h>

/// Lists the parameters that an Importlet's script takes.
class CScriptParametersDlg final : public CDialog
{
public:
    CScriptParametersDlg(const EasyImportlet& importlet, HWND parent);

private:
    bool OnInitDialog() override;

    std::vector<EasyImportlet::ScriptParameter> m_parameters;
    CListCtrl m_list;
};
