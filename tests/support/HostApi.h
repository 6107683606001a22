#pragma once

#include "base/UniqueHandle.h"
#include "base/hv/orv/Api.h"
#include "main/Paths.h"
#include "support/Exports.h"

/// The built module as a plain C++ host has it: loaded, with its flat functions found by name. Nothing is started.
class HostApi
{
    struct Found
    {
        HMODULE library;
        const char* name;

        template <class Function>
        operator Function*() const
        {
            return FindExport<Function>(library, name);
        }
    };

    Found Find(const char* name) const { return {m_library.get(), name}; }

    const UniqueLibrary m_library{LoadLibraryW(BinPath(L"porvctl.ocx").c_str())};

public:
    decltype(porvInit)* const Init = Find("porvInit");
    decltype(porvCleanup)* const Cleanup = Find("porvCleanup");

    decltype(porvCreateDialogs)* const CreateDialogs = Find("porvCreateDialogs");
    decltype(porvDialogsShowDataStoreBrowser)* const ShowDataStoreBrowser = Find("porvDialogsShowDataStoreBrowser");
    decltype(porvDialogsShowTreeNodeBrowser)* const ShowTreeNodeBrowser = Find("porvDialogsShowTreeNodeBrowser");
    decltype(porvDialogsClearTreeNodeBrowserCache)* const ClearCache = Find("porvDialogsClearTreeNodeBrowserCache");
    decltype(porvDialogsVerifyAuthentication)* const VerifyAuthentication = Find("porvDialogsVerifyAuthentication");
    decltype(porvDialogsEditDataStoreParameter)* const EditParameter = Find("porvDialogsEditDataStoreParameter");
    decltype(porvDialogsLoadDataStoreParameter)* const LoadParameter = Find("porvDialogsLoadDataStoreParameter");
    decltype(porvDialogsSaveDataStoreParameter)* const SaveParameter = Find("porvDialogsSaveDataStoreParameter");
    decltype(porvDialogsGetFilename)* const GetFilename = Find("porvDialogsGetFilename");

    decltype(porvCreateDragDrop)* const CreateDragDrop = Find("porvCreateDragDrop");
    decltype(porvDragDropGetDataObject)* const GetDataObject = Find("porvDragDropGetDataObject");
    decltype(porvDragDropCreateContainer)* const CreateContainer = Find("porvDragDropCreateContainer");
    decltype(porvDragDropGetPersistentKey)* const GetPersistentKey = Find("porvDragDropGetPersistentKey");
    decltype(porvDragDropContainsORVFormat)* const ContainsORVFormat = Find("porvDragDropContainsORVFormat");
};
