/*
 * Lets the user pick instances of a store in a modal dialog and returns them as a list, and drops
 * what the browser cache holds for a store. Both entry points throw when the object passed in does
 * not offer the store interface.
 */
#include "dialogs/DialogServices.h"

#include "base/hv/orv/Exception.h"
#include "dialogs/browse/BrowserCache.h"
#include "dialogs/browse/ToBrowseDlg.h"
#include "module/environment/Runtime.h"

using namespace hv::orv;

namespace
{

ComPtr<IRuntimeStore> RequireStore(IUnknown* object)
{
    const auto store = Query<IRuntimeStore>(object);
    if (!store)
        ThrowException(L"invalid store parameter", eStatusInvalidStore);
    return store;
}

} // namespace

ComPtr<IInstanceList> ShowTreeNodeBrowserImpl(IUnknown* store, const String& caption, const String& configurationFile,
                                              const String& settingsFile, HWND parent, HelpTarget help)
{
    ToBrowseDlg dialog(parent, RequireStore(store), caption, settingsFile, configurationFile);
    dialog.SetHelpTarget(help);
    if (dialog.DoModal() != IDOK)
        ThrowException(L"Browse dialog canceled", eStatusCanceled);
    // An error kept while the dialog ran surfaces only after OK; a cancel is reported as a cancel.
    dialog.ThrowKeptError();

    const ComPtr<IInstanceList> list = CreateInstList();
    for (const ComPtr<IDataCacheInstance>& instance : dialog.GetSelection())
        list->Add(instance.get());
    return list;
}

void ClearTreeNodeBrowserCacheImpl(IUnknown* store)
{
    // Looked up by the store's identity, not by the pointer that the caller happens to hold.
    CBrowserCache::Instance().RemoveStore(RequireStore(store)->GetIdentity().get());
}
