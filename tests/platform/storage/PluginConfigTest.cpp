/*
 * Checks how the manager from lyt::PluginConfig() looks up, saves and removes store types and
 * store definitions. Each test first sets up a PrivateConfiguration, which the manager then reads
 * and writes. Results are checked through the manager and also in the configuration nodes or the
 * text of the file.
 */
#include "main/Text.h"
#include "support/PrivateConfiguration.h"
#include "support/Status.h"

#include <runtime/ScriptEntry.h>
#include <storage/PluginConfig.h>

using namespace hv::orv;

namespace
{

// The name must exist, since FindByName gives null for an unknown one.
String StoredValue(const String& name)
{
    return lyt::PluginConfig().FindByName(name)->GetValue();
}

TEST(PluginConfig, DescribesStoreTypes)
{
    const PrivateConfiguration configuration(LR"(
        [store_type]
        name = Files
        [file_filter]
        extension = dat
        description = Data Files
        [file_filter]
        extension = bin
        [store_type]
        name = Server
        control = ORV.Runtime.1
        helpfile = server.chm
        helptopic = 12
        [store_type]
        name = Broken
        control = No.Such.Control)");
    PlgCfg::iSourceManager& manager = lyt::PluginConfig();

    // The lookup ignores case, but the type keeps the spelling it was stored with.
    const auto files = manager.FindByStoreType(L"FILES");
    EXPECT_EQ(Exact(files->GetStoreType()), L"Files");
    EXPECT_EQ(files->GetDefaultExtension(), L"dat");
    // The first filter supplies the description and the default extension, all patterns share one
    // entry, and an entry for all files follows.
    EXPECT_EQ(files->GetFilter(), L"Data Files|*.dat;*.bin|All files (*.*)|*.*||");
    EXPECT_EQ(files->GetControlName(), L"");

    const auto server = manager.FindByStoreType(L"Server");
    EXPECT_EQ(server->GetControlClassId(), CLSID_ORVRuntime);
    EXPECT_EQ(server->GetHelpFile(), L"server.chm");
    EXPECT_EQ(server->GetHelpTopic(), 12);

    // A control name that is not registered gives a zero class identifier, while an unknown store
    // type gives null.
    EXPECT_EQ(manager.FindByStoreType(L"Broken")->GetControlClassId(), GUID{});
    EXPECT_FALSE(manager.FindByStoreType(L"none"));
    EXPECT_FALSE(manager.FindByName(L"Files"));
}

TEST(PluginConfig, SavesIntoTheStoreDefinition)
{
    const PrivateConfiguration configuration;
    // This node is fetched before the save and must show the new parameter, so Save has to change
    // the existing definition, found despite the different case.
    const auto held = configuration.Root()->FindNode(L"/#store_definition(name='Brake trials')");
    lyt::PluginConfig().Save(L"brake TRIALS", L"csv", L"edited");
    lyt::PluginConfig().Save(L"More trials", L"CSV", L"added");
    EXPECT_EQ(held->GetText(L"parameter"), L"edited");
    EXPECT_EQ(configuration.Names(L"/#store_type(name='CSV').storedefinitions"), L"Brake trials,More trials");

    String type, parameters;
    EXPECT_TRUE(lyt::LookupStoreDefinitionByName(L"More trials", type, parameters));
    // The failed lookup leaves the results of the one before it untouched, as the next two checks
    // show.
    EXPECT_FALSE(lyt::LookupStoreDefinitionByName(L"", type, parameters));
    EXPECT_EQ(type, L"CSV");
    EXPECT_EQ(parameters, L"added");
}

TEST(PluginConfig, MovesAStoreToAnotherTypeOnlyWhenThatCanBeSaved)
{
    const PrivateConfiguration configuration;
    PlgCfg::iSourceManager& manager = lyt::PluginConfig();

    manager.Remove(L"Brake trials");
    // Moving a store is a Remove followed by a Save. If the Save fails, the store must still be
    // there with its old type.
    EXPECT_EQ(StatusOf([&] { manager.Save(L"Brake trials", L"none", L"x"); }), eStatusUnknownStoreType);
    EXPECT_EQ(manager.FindByName(L"Brake trials")->GetStoreType(), L"CSV");

    manager.Remove(L"Brake trials");
    manager.Save(L"Brake trials", L"SQL", L"x");
    EXPECT_EQ(configuration.Names(L"/#store_definition(name='Brake trials').storetype"), L"SQL");

    EXPECT_EQ(StatusOf([&] { manager.Remove(L"Sample archive"); }), eStatusInvalidArgument);
}

TEST(PluginConfig, KeepsPasswordsOffTheDisk)
{
    const PrivateConfiguration configuration(L"[store_type]\nname = SQL");
    const String parameters = L"<server>db</server><pwd s=\"1\">hunter2</pwd>";
    lyt::PluginConfig().Save(L"a", L"SQL", parameters);
    lyt::PluginConfig().Save(L"b", L"SQL", L"");

    std::wstring file = configuration.ReadFile();
    // The password is missing from the file, but the manager still gives back the parameters
    // whole.
    EXPECT_EQ(file.find(L"hunter2"), file.npos);
    EXPECT_EQ(Exact(StoredValue(L"a")), Exact(parameters));

    // Only the server is changed in the file, from db to rogue. The stored password must not be
    // handed out with a server it was not saved for, so it comes back empty.
    file.replace(file.find(L">db<"), 4, L">rogue<");
    configuration.Replace(file.substr(file.find(L"[store_type]")));
    EXPECT_EQ(StoredValue(L"a"), L"<server>rogue</server><pwd s=\"0\"></pwd>") << "It is to be asked for.";
}

TEST(PluginConfig, KeepsAnotherUsersSeal)
{
    const PrivateConfiguration configuration(
        L"[store_type]\nname = SQL\n[store_definition]\nname = theirs\nparameter = <pwd s=\"0\"></pwd>\nsealed = AAAA");
    // Saving another store must carry the sealed entry over unchanged, although reading it here
    // yields no password.
    lyt::PluginConfig().Save(L"mine", L"SQL", L"");
    EXPECT_EQ(StoredValue(L"theirs"), L"<pwd s=\"0\"></pwd>");
    EXPECT_NE(configuration.ReadFile().find(L"sealed = AAAA"), std::wstring::npos);
}

} // namespace
