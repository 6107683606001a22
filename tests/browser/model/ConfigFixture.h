/*
 * Gives tests a configuration that is tied to a gateway with an open store. Open exchanges the
 * store, Use exchanges the structure, and Configure builds a structure from text and applies its
 * global part at once.
 */
#pragma once

#include "browser/model/DataBaseIF.h"
#include "browser/model/ITNBConfig.h"
#include "main/Text.h"
#include "support/Stores.h"
#include "support/TestCache.h"

/// A browse configuration over a gateway that has the small archive open.
class ConfigFixture : public testing::Test
{
protected:
    /// From tests over measurements to channels.
    static constexpr wchar_t kChain[] = LR"(
        browseroot@1 { name = Test  browsetype = Entity  browseicon = 17  browsechildren = @1 }
        browseelement@1 { name = children  browsetype = RelAttribute  browseicon = 19  browsechildren = @2 }
        browseelement@2 { name = channels  browsetype = RelAttribute }
    )";

    /// The insides of the four instances of a global configuration.
    struct Globals
    {
        std::wstring global = {};
        std::wstring result = {};
        std::wstring tree = {};
        std::wstring list = {};
    };

    ConfigFixture()
    {
        config->SetDataBase(&dataBase);
        Open(kArchiveBody);
    }

    void Open(std::wstring_view storeBody)
    {
        // The reset drops the types and entities found in the old store before that store is
        // replaced.
        config->Reset();
        dataBase.OpenStore(MakeStore(MakeCache(storeBody)).get());
    }

    // Configure passes a temporary, so the configuration has to hold a reference of its own.
    void Use(const ComPtr<ToStructureDa>& structure) { config->SetStructure(structure.get(), /*notOwned=*/true); }

    void Configure(std::wstring_view definition, const Globals& globals)
    {
        // The braces are supplied here, so the texts in Globals contain assignments alone, and an
        // empty one gives an instance without values.
        Use(MakeBrowseCache(Exact(definition) +
                            L" globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1"
                            L" globalattiblistconfig = @1 " +
                            globals.global + L"} resultconfiguration@1 {" + globals.result +
                            L"} treeconfiguration@1 {" + globals.tree + L"} attriblistconfiguration@1 {" +
                            globals.list + L"}"));
        // A failed ASSERT leaves this function but not the calling test.
        ASSERT_EQ(config->ReadGlobalConfiguration(), eBrowserOk);
    }

    ToEntityDa* Entity(const wchar_t* name) const { return dataBase.GetEntityByName(name); }
    ToInstDa* Element(int id) const { return &InstanceOf(*config->GetStructure(), L"browseelement", id); }

    // Declared before config and so destroyed after it.
    CDataBaseIF dataBase;
    std::unique_ptr<ITNBConfig> config = CreateTNBConfig();
};
