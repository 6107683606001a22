#pragma once

#include "base/com/ComPtr.h"
#include "base/com/RefCounted.h"
#include "dialogs/HelpTarget.h"

namespace hv::orv
{

/// The object behind `porvCreateDialogs`. Make one with `MakeObject`.
class CDialogs final : public ComObject<IDialogs>
{
public:
    explicit CDialogs(IUnknown* environment) noexcept : m_environment(environment) {}

    void STDMETHODCALLTYPE ShowDataStoreBrowser(String& name, String& storeType, String& parameters) override;
    IDialogs* STDMETHODCALLTYPE SetHelpCallback(HelpCallback callback, void* userData) noexcept override;
    IInstanceList* STDMETHODCALLTYPE ShowTreeNodeBrowser(IUnknown* store, const String& caption,
                                                         const String& configurationFile, const String& settingsFile,
                                                         HWND parentWindow) override;
    void STDMETHODCALLTYPE ClearTreeNodeBrowserCache(IUnknown* store) override;
    void STDMETHODCALLTYPE VerifyAuthentication(ICredentialTarget* target, const String& unusedText1,
                                                const String& unusedText2, const String& parameters) override;
    void STDMETHODCALLTYPE EditDataStoreParameter(const String& name, const String& storeType, String& parameters,
                                                  const String& title) override;
    void STDMETHODCALLTYPE LoadDataStoreParameter(const String& name, String& storeType, String& parameters) override;
    void STDMETHODCALLTYPE SaveDataStoreParameter(const String& name, const String& storeType,
                                                  const String& parameters) override;
    String STDMETHODCALLTYPE GetFilename(const String& parameters, int* filterIndex, const String& dialogKey,
                                         const String& title, const String& filter, const String& defaultExtension,
                                         const String& startFromParameters, int dialogType) override;
    bool STDMETHODCALLTYPE RegisterOvxFile(const String& file) override;

private:
    ComPtr<IUnknown> m_environment;
    HelpTarget m_help;
};

} // namespace hv::orv
