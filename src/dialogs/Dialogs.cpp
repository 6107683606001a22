#include "dialogs/Dialogs.h"

#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/osdep/Path.h"
#include "dialogs/DialogServices.h"
#include "module/environment/OvxRegistration.h"

namespace hv::orv
{

void CDialogs::ShowDataStoreBrowser(String& name, String& storeType, String& parameters)
{
    GuardThrow([&] { ShowDataStoreBrowserImpl(m_environment.get(), name, storeType, parameters, m_help); });
}

IDialogs* CDialogs::SetHelpCallback(HelpCallback callback, void* userData) noexcept
{
    m_help = {callback, userData};
    return this;
}

IInstanceList* CDialogs::ShowTreeNodeBrowser(IUnknown* store, const String& caption, const String& configurationFile,
                                             const String& settingsFile, HWND parentWindow)
{
    return GuardThrow([&] {
        return ShowTreeNodeBrowserImpl(store, caption, configurationFile, settingsFile, parentWindow, m_help).detach();
    });
}

void CDialogs::ClearTreeNodeBrowserCache(IUnknown* store)
{
    GuardThrow([&] { ClearTreeNodeBrowserCacheImpl(store); });
}

void CDialogs::VerifyAuthentication(ICredentialTarget* target, const String&, const String&, const String& parameters)
{
    GuardThrow([&] { VerifyAuthenticationImpl(target, parameters); });
}

void CDialogs::EditDataStoreParameter(const String&, const String& storeType, String& parameters, const String& title)
{
    GuardThrow([&] { EditDataStoreParameterImpl(storeType, parameters, title); });
}

void CDialogs::LoadDataStoreParameter(const String& name, String& storeType, String& parameters)
{
    GuardThrow([&] { LoadDataStoreParameterImpl(name, storeType, parameters); });
}

void CDialogs::SaveDataStoreParameter(const String& name, const String& storeType, const String& parameters)
{
    GuardThrow([&] { SaveDataStoreParameterImpl(name, storeType, parameters); });
}

String CDialogs::GetFilename(const String& parameters, int* filterIndex, const String& dialogKey, const String& title,
                             const String& filter, const String& defaultExtension, const String& startFromParameters,
                             int dialogType)
{
    return GuardThrow([&] {
        if (!filterIndex)
            ThrowException(L"filterIndex must not be NULL", eStatusInvalidArgument);

        return GetFilenameImpl(parameters, *filterIndex,
                               {
                                   .dialogType = dialogType,
                                   .profileKey = dialogKey,
                                   .title = title,
                                   .filter = filter,
                                   .defaultExtension = defaultExtension,
                                   .startAtGivenFile = !startFromParameters.empty(),
                               });
    });
}

bool CDialogs::RegisterOvxFile(const String& file)
{
    return GuardThrow([&] {
        if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES)
            ThrowException(L"ovx file does not exist", eStatusInvalidArgument);
        if (!qar::osdep::IsAbsolutePath(file))
            ThrowException(L"path is not an absolute path", eStatusInvalidArgument);

        return RegisterOvx(L"orv_internal", file, /*ask=*/true) == eOvxRegistered;
    });
}

} // namespace hv::orv
