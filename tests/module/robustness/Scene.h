#pragma once

#include "support/AtlHost.h"

#include <runtime/Store.h>

#include <list>

inline constexpr wchar_t kBrowserControl[] = L"PORV.TreeNodeBrowserCtrl.1";
inline constexpr wchar_t kPropertyListControl[] = L"PORV.PropertyListCtrl.1";
inline constexpr wchar_t kImportletControl[] = L"PORV.ImportletManagerCtrl.1";
inline constexpr wchar_t kDataStoreControl[] = L"PORV.DataStoreBrowserCtrl.1";
inline constexpr wchar_t kServerParametersControl[] = L"ORV.ServerParameters.1";
inline constexpr wchar_t kConfiguratorControl[] = L"ORV.EasyPluginConfigurator.1";

/// Makes the objects from which all others can be reached, over a store of its own. A control gets a window only
/// where it needs one.
class Scene
{
public:
    explicit Scene(const String& browseFile);

    ComPtr<IUnknown> Browser() { return Control(kBrowserControl); }
    ComPtr<IUnknown> BrowserWithStore();
    ComPtr<IUnknown> SelectionInBrowser();
    ComPtr<IUnknown> PropertiesInBrowser();
    ComPtr<IUnknown> PropertyList() { return Control(kPropertyListControl); }
    ComPtr<IUnknown> PropertyListWithInstance();
    ComPtr<IUnknown> Importlets() { return Control(kImportletControl); }
    ComPtr<IUnknown> DataStores() { return Control(kDataStoreControl); }
    ComPtr<IUnknown> DataModel();
    ComPtr<IUnknown> SimplifiedStore();
    ComPtr<IUnknown> Transport();
    ComPtr<IUnknown> MenuPoints();
    ComPtr<IUnknown> Time();
    ComPtr<IUnknown> ServerParameters() { return Control(kServerParametersControl); }
    ComPtr<IUnknown> Browse() { return Control(L"ORV.Browse.1"); }
    ComPtr<IUnknown> BrowseWithStore();
    ComPtr<IUnknown> DatabaseTree() { return Control(L"ORV.DatabaseTree.1"); }
    ComPtr<IUnknown> Configurator() { return Control(kConfiguratorControl); }

    /// Objects of the product that some member takes as an argument, and one that none does.
    std::vector<ComPtr<IUnknown>> Arguments();

    ToStructureDa& Cache() const;

    /// Deletes every instance of the store, and closes the controls.
    void TakeAwayData();

private:
    ComPtr<IUnknown> Control(const wchar_t* progId);

    String m_browseFile;
    ComPtr<IRuntimeStore> m_store;
    std::vector<ComPtr<IUnknown>> m_controls;
    std::list<AtlHost> m_hosts;
};

/// Follows properties, and for a number the item of a collection: "Children/1/Properties". Throws when one is missing.
ComPtr<IUnknown> Follow(ComPtr<IUnknown> object, std::wstring_view path);

/// Reads the values of an element, an Importlet or a data store and of all that lies below it, as a script would.
void ReadEverything(IUnknown* object);
