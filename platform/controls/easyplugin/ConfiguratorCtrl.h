#pragma once

#include "easyplugin/ConfiguratorForm.h"

#include <orvcontrols.h>

/// Lets the user make an easy Importlet or change one, and stores it in the data-store configuration.
class CConfiguratorCtrl final : public DualObject<IEasyPluginConfigurator, CFormControl>
{
public:
    static const ComClass kClass;

    CConfiguratorCtrl() : DualObject(kClass) {}

    HRESULT STDMETHODCALLTYPE SetFont(IFontDisp* font) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSize(long* width, long* height) noexcept override;
    HRESULT STDMETHODCALLTYPE LoadImportlet(BSTR name) noexcept override;
    HRESULT STDMETHODCALLTYPE GetScriptPath(BSTR* path) noexcept override;
    HRESULT STDMETHODCALLTYPE IsComplete(VARIANT_BOOL* complete) noexcept override;
    HRESULT STDMETHODCALLTYPE GetScriptType(BSTR* type) noexcept override;
    HRESULT STDMETHODCALLTYPE GetName(BSTR* name) noexcept override;
    HRESULT STDMETHODCALLTYPE OpenParametersWindow() noexcept override;
    HRESULT STDMETHODCALLTYPE PrepareScript(BSTR path) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    CForm& GetForm() noexcept override { return m_form; }
    bool OnCreate(const CREATESTRUCTW& creation) override;

    CConfiguratorForm m_form;
    std::optional<LOGFONTW> m_font;
};
