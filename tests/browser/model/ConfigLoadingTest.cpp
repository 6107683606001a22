/*
 * Checks how a configuration is loaded, applied and given up again. Most cases write a definition
 * to a temporary file or build it in memory, let the configuration read it, and then look at the
 * settings, at the status and at which files still exist. Two things recur: what a reset clears
 * and what it keeps, and who deletes a file or releases a structure.
 */
#include "ConfigFixture.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "browser/model/AttributeSelectionNode.h"
#include "main/Paths.h"
#include "support/TemporaryFile.h"

using hv::qar::osdep::FileExists;

namespace
{

class ConfigLoading : public ConfigFixture
{
protected:
    // The schema name is in lower case on purpose: loading accepts it in either case.
    static constexpr char kOneRoot[] = "schema instancebrowserconfigurationver_0_2 browseroot@1 { name = Test } end";
};

TEST_F(ConfigLoading, ANewConfigurationHasItsDefaults)
{
    // A separate object is needed, since the fixture's configuration already has a gateway and
    // would take its root name from there.
    const auto fresh = CreateTNBConfig();
    EXPECT_TRUE(fresh->GetEnableDragDrop());
    EXPECT_FALSE(fresh->GetEnableContextMenu() || fresh->GetEnableMultipleSelection() || fresh->IsUnsorted());
    EXPECT_TRUE(fresh->GetShowAttributeList() && fresh->GetShowSearchList() && fresh->GetShowPropertyList());
    EXPECT_TRUE(fresh->GetMaxData().active);
    EXPECT_EQ(fresh->GetMaxData().maxData, 100);
    EXPECT_FALSE(fresh->GetShowMetaInfo() || fresh->GetShowTypeInfo().shown || fresh->GetShowValueInfo().shown);
    EXPECT_EQ(Exact(fresh->GetRootName()), L"Data store");
    EXPECT_EQ(Exact(fresh->GetSearchListTitle()), L"Search Results");

    EXPECT_FALSE(fresh->IsSourceBrowsable() || fresh->IsOneTree() || fresh->IsResultShowName());
    EXPECT_EQ(fresh->GetBrowseRoot(1), nullptr);
    EXPECT_TRUE(fresh->GetListEntities().empty());
    EXPECT_EQ(fresh->BuildAttributeSelection(), nullptr);
    EXPECT_EQ(fresh->ReadGlobalConfiguration(), eBrowserNoStructure);
}

TEST_F(ConfigLoading, LoadsTheSample)
{
    dataBase.OpenStore(OpenSampleStore().get());
    const String path = SourcePath(L"examples\\data\\sample.browse");
    ASSERT_EQ(config->Load(path, false), eBrowserOk);
    ASSERT_EQ(config->ReadGlobalConfiguration(), eBrowserOk);

    EXPECT_EQ(config->GetLoadedFileName(), path);
    EXPECT_EQ(Exact(config->GetRootName()), L"Test bench archive");
    EXPECT_EQ(config->GetListTypeEntity(), Entity(L"Measurement"));

    // The store may go first.
    dataBase.Close();
    // The configuration still refers to an entity of the closed store here, so Reset must manage
    // without touching it.
    config->Reset();
    EXPECT_TRUE(FileExists(path));
}

TEST_F(ConfigLoading, ARefusedFileLeavesNothingLoadedAndIsDeletedIfTemporary)
{
    const std::pair<const char*, int> cases[] = {
        {"schema Other end", eBrowserWrongSchema},
        {"no schema at all", eBrowserBadConfigurationFile},
        {"schema InstanceBrowserConfigurationVer_0_2 browseroot@1 {", eBrowserBadConfigurationFile},
    };
    for (const auto& [contents, status] : cases)
    {
        SCOPED_TRACE(contents);
        // Gives the configuration something to lose: a refused load also drops the structure that
        // was there before.
        Configure(kChain, {});
        const TemporaryFile file(contents);
        EXPECT_EQ(config->Load(file.Path(), false), status);
        EXPECT_EQ(config->GetStructure(), nullptr);
        EXPECT_TRUE(config->GetLoadedFileName().empty());
        EXPECT_TRUE(FileExists(file.Path()));

        // The second flag marks the file as temporary. It is then deleted during the failed load
        // itself, not at a later reset.
        EXPECT_EQ(config->Load(file.Path(), true), status);
        EXPECT_FALSE(FileExists(file.Path()));
    }
}

TEST_F(ConfigLoading, ATemporaryFileLastsUntilTheResetOrTheEnd)
{
    const TemporaryFile first(kOneRoot), second(kOneRoot);
    ASSERT_EQ(config->Load(first.Path(), true), eBrowserOk);
    EXPECT_TRUE(FileExists(first.Path()));

    // Loading the next file ends the use of the first, which is deleted although nobody called
    // Reset.
    ASSERT_EQ(config->Load(second.Path(), true), eBrowserOk);
    EXPECT_FALSE(FileExists(first.Path()));
    EXPECT_TRUE(FileExists(second.Path()));

    // This destroys the configuration itself; it is not its own Reset method, which the other
    // tests call.
    config.reset();
    EXPECT_FALSE(FileExists(second.Path()));
}

TEST_F(ConfigLoading, ReadsAgainstTheEntitiesOfTheConfigurationFile)
{
    const TemporaryFile model("schema InstanceBrowserConfigurationVer_0_2 entity browseroot { name: string } end");
    const TemporaryFile kept, replaced, data(kOneRoot);

    // The previous name is returned so that the caller can restore it. A temporary one is deleted
    // when it is replaced and comes back empty, since there is nothing left to return to.
    EXPECT_TRUE(config->SetConfigFileName(kept.Path(), false).empty());
    EXPECT_EQ(config->SetConfigFileName(replaced.Path(), true), kept.Path());
    EXPECT_TRUE(config->SetConfigFileName(model.Path(), true).empty());
    // Setting the same name again must not delete the file, or the load below would have no model
    // to read.
    config->SetConfigFileName(model.Path(), true);
    EXPECT_TRUE(FileExists(kept.Path()));
    EXPECT_FALSE(FileExists(replaced.Path()));

    ASSERT_EQ(config->Load(data.Path(), false), eBrowserOk);
    // The model declares one entity, so this count shows that the data was read against it and not
    // against the usual set of entities.
    EXPECT_EQ(config->GetStructure()->CountEntities(), 1);
    EXPECT_EQ(config->CountBrowseRoots(), 1);
    // A failed build leaves the loaded roots in place.
    EXPECT_EQ(config->BuildDefinition(), eBrowserBuildFailed) << "there is no entity for elements";
    EXPECT_EQ(config->CountBrowseRoots(), 1);

    config->Reset();
    EXPECT_FALSE(FileExists(model.Path()));
}

TEST_F(ConfigLoading, ReleasesAStructureOnlyWhenItWasHandedOver)
{
    const ComPtr<ToStructureDa> structure = MakeBrowseCache(L"");
    for (const bool notOwned : {true, false})
    {
        // The extra reference is the one handed over. Without it, the configuration would release
        // the last reference and the test would go on with a destroyed object.
        if (!notOwned)
            structure->AddRef();
        config->SetStructure(structure.get(), notOwned);
        config->SetStructure(nullptr, false);
        // AddRef returns the new count, so 2 means that the test's own reference was the only one
        // left, in both rounds.
        EXPECT_EQ(structure->AddRef(), 2u);
        structure->Release();
    }
}

TEST_F(ConfigLoading, AppliesTheGlobalConfigurationOfWhichAResetKeepsTheOptions)
{
    Configure(kChain,
              {.global = L"globaloptions = EDIT_MODE",
               .result = L"resulttype = Channel  resultoptions = RESULT_SHOW_TYPE"
                         L" listofattributes = [name, NoValue]",
               .tree = L"insttreeoptions = [one_tree, SHOW_META_MENU, SHOW_VALUE_MENU] maxdata = 7 rootname = Top",
               .list = L"listtype = Measurement  attribentityname = Runs"});
    // The store ignores case, so type names are kept in lower case, and the option one_tree is
    // recognised in lower case too.
    EXPECT_EQ(Exact(config->GetResultType()), L"channel");
    EXPECT_EQ(Exact(config->GetListType()), L"measurement");
    EXPECT_EQ(Exact(config->GetRootName()), L"Top");
    EXPECT_TRUE(config->IsOneTree() && config->IsResultShowType());
    EXPECT_FALSE(config->IsResultShowName() || config->GetShowAllAttributesRecursive());
    ASSERT_EQ(config->GetListOfAttributes().size(), 2u);
    // The keyword NoValue as a list element is not skipped; it arrives as this text.
    EXPECT_EQ(Exact(config->GetListOfAttributes()[1]), L"NOVALUE");

    config->Reset();
    // A reset clears the types, the entities and the options for one tree and for the result. The
    // page size, the title and the menu options checked below survive.
    EXPECT_TRUE(config->GetResultType().empty() && config->GetListType().empty() && config->GetListEntities().empty());
    EXPECT_FALSE(config->IsOneTree() || config->IsResultShowType());
    EXPECT_EQ(config->GetRootName(), dataBase.GetDataStoreName());

    EXPECT_EQ(config->GetMaxData().maxData, 7);
    EXPECT_EQ(Exact(config->GetAttributeListTitle()), L"Runs");
    EXPECT_TRUE(config->GetShowMetaMenu() && config->GetShowValueInfo().inMenu);
    EXPECT_FALSE(config->GetShowTypeInfo().inMenu);
}

TEST_F(ConfigLoading, ThePageSizeStaysAboveZero)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 40}, {L"maxdata = 0", 40}, {L"maxdata = -5", 40}, {L"maxdata = 1", 1}, {L"maxdata = NoValue", 100},
    };
    for (const auto& [tree, maxData] : cases)
    {
        // The page size outlives a reset, so each case has to start from 40. A missing, zero or
        // negative entry leaves that value, 1 is accepted, and NoValue brings back the default of
        // 100.
        config->SetMaxData(40);
        Configure(L"", {.tree = Exact(tree)});
        EXPECT_EQ(config->GetMaxData().maxData, maxData) << tree;
    }
}

TEST_F(ConfigLoading, TypesKeepTheirCaseOnACaseSensitiveStore)
{
    Configure(L"", {.result = L"resulttype = NoValue", .list = L"listtype = NoValue"});
    // Without a value the result type gets a marker, which is in lower case on this store and in
    // upper case on a case-sensitive one. The list type just stays empty.
    EXPECT_EQ(Exact(config->GetResultType()), L"_no");
    EXPECT_TRUE(config->GetListType().empty());

    Open(L"case-sensitive entity Test { name: string }");
    Configure(L"", {.result = L"resulttype = NoValue", .list = L"listtype = Test"});
    EXPECT_EQ(Exact(config->GetResultType()), L"_NO");
    EXPECT_EQ(Exact(config->GetListType()), L"Test");
}

TEST_F(ConfigLoading, ReportsWhatIsWrongWithAGlobalConfiguration)
{
    // The order counts: the last case applies its result type before it fails on the tree
    // configuration it does not name, and the check after the loop needs that text to be still
    // there.
    const std::pair<ComPtr<ToStructureDa>, int> cases[] = {
        {MakeCache(L"entity other {}"), eBrowserNoGlobalConfiguration},
        {MakeBrowseCache(L""), eBrowserNoGlobalConfiguration},
        {MakeCache(L"entity globalconfiguration { globaloptions: blob } globalconfiguration@1 { globaloptions = 00 }"),
         eBrowserUnreadable},
        {MakeCache(L"entity globalconfiguration { globalresultconfig: string }"
                   L"globalconfiguration@1 { globalresultconfig = text }"),
         eBrowserUnreadable},
        {MakeBrowseCache(L"globalconfiguration@1 { globalresultconfig = @1 } resultconfiguration@1 { resulttype = x }"),
         eBrowserNoGlobalConfiguration},
    };
    for (const auto& [structure, status] : cases)
    {
        Use(structure);
        EXPECT_EQ(config->ReadGlobalConfiguration(), status);
    }
    EXPECT_EQ(config->GetResultType(), L"x") << "what precedes the fault has been applied";
}

TEST_F(ConfigLoading, NamesAreMappedOnlyOnRequestAndWithBothMaps)
{
    const std::wstring entities = L"entity Test {} entity name_map { entity_name: string  alias_names: string[] }";
    const std::wstring instances = L"name_map@1 { entity_name = Test  alias_names = Trial }";
    const Globals mapping = {.global = L"globaloptions = ASAM_NAME_MAPPING"};

    // The option is set, but the store has no attribute_map, so the alias leads nowhere.
    Open(entities + instances);
    Configure(L"", mapping);
    EXPECT_EQ(Entity(L"Trial"), nullptr);

    Open(entities + L"entity attribute_map {}" + instances);
    Configure(L"", mapping);
    EXPECT_NE(Entity(L"Trial"), nullptr);
    // Reading a configuration without the option switches the mapping off again, although the
    // store has not changed.
    Configure(L"", {});
    EXPECT_EQ(Entity(L"Trial"), nullptr);
}

} // namespace
