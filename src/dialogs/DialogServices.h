#pragma once

// The bodies of the operations of `hv::orv::IDialogs`, which describes them. Failures and the user's Cancel are thrown
// as `hv::orv::Exception`, and leave the texts that would have been written as they were.

#include "base/com/ComPtr.h"
#include "dialogs/HelpTarget.h"
#include "dialogs/PluginFileDialog.h"

#include <runtime/Container.h>

void ShowDataStoreBrowserImpl(IUnknown* environment, String& name, String& storeType, String& parameters,
                              HelpTarget help);

ComPtr<IInstanceList> ShowTreeNodeBrowserImpl(IUnknown* store, const String& caption, const String& configurationFile,
                                              const String& settingsFile, HWND parent, HelpTarget help);
void ClearTreeNodeBrowserCacheImpl(IUnknown* store);

void VerifyAuthenticationImpl(hv::orv::ICredentialTarget* target, const String& parameters);

void EditDataStoreParameterImpl(const String& storeType, String& parameters, const String& title = {});
void LoadDataStoreParameterImpl(const String& name, String& storeType, String& parameters);
void SaveDataStoreParameterImpl(const String& name, const String& storeType, const String& parameters);

/// `parameters` is a tag text or a bare file name.
String GetFilenameImpl(const String& parameters, int& filterIndex, const PluginFileRequest& request);
