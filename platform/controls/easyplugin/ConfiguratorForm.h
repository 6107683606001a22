#pragma once

#include "Form.h"
#include "easyplugin/EasyImportlet.h"

/// The fields of the configurator over the Importlet that they edit. Where a function gives false, the form shows why.
class CConfiguratorForm final : public CForm
{
public:
    CConfiguratorForm();

    void SetImportlet(EasyImportlet importlet);
    const EasyImportlet& GetImportlet() const noexcept { return m_importlet; }

    /// Makes the window anew, so that the layout follows the font. What the user has typed stays.
    bool Recreate(HWND parent, const LOGFONTW& font);

    /// Whether the Importlet now has a name under which it can be stored.
    bool TakeName();
    bool PrepareScript(const String& path);
    bool Store();

private:
    void DoDataExchange(CDataExchange& exchange) override;
    void Exchange(bool save);
    bool Refuse(int field, const String& problem);

    EasyImportlet m_importlet;
    String m_extensionsText;
    /// Set once the Importlet has a script folder, which is named after it.
    bool m_isNameFixed = false;
};
