/*
 * Feeds damaged configuration files, list paths, icons and OVX files to the code that reads them.
 * Each test has a private configuration filled from kSections, and those that change its file call
 * Update on the tree before they look at the entries again. The entries are then exported, listed
 * through the automation controls or compared as text. An OVX file may be refused, but one that is
 * accepted must leave a configuration that can still be read.
 */
#include "base/hv/orv/Api.h"
#include "framework/xml/XmlParser.h"
#include "module/robustness/Reader.h"
#include "module/robustness/Scene.h"
#include "module/transfer/Blocks.h"
#include "stores/export/RegInfo.h"
#include "support/PrivateConfiguration.h"

#include <Registration.h>
#include <gtest/gtest.h>
#include <runtime/Configuration.h>
#include <storage/ConfigurationTree.h>
#include <winkit/IconFile.h>

#include <filesystem>

namespace
{

// Each repeated heading begins another entry, so there are two store types and two store
// definitions. Their values include escaped quotes and a tab, nested parameter tags and encoded
// bytes. The Icon test takes its sample from the icon line.
constexpr wchar_t kSections[] = LR"(
[store_type]
name = CSV
type = VBS
version = 1.0
model = KDX_1_0
description = "Values, \"comma\"\tseparated"
helptopic = 12
easypluginparam = <easypluginparameterization><programfilename>CSV.vbs</programfilename></easypluginparameterization>
iconfile = a.ico
icon = AAABAAEAAQECAAEAAQA4AAAAFgAAACgAAAABAAAAAgAAAAEAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA////AIAAAAAAAAAA
[file_filter]
extension = csv
description = CSV Files (*.csv)
[store_definition]
name = Runs
parameter = <filename readonly="no">C:\runs.csv</filename>
[store_type]
name = AOP
type = C++
control = {3463b09a-5497-49d5-aab2-effa4822ceb1}
protected = 1
[store_definition]
name = North
parameter = <server>north</server><pwd s="1"></pwd>
sealed = AQAAANCMnd8BFdERjHoAwE/Cl+sBAAAA
)";

/// The checksum is that of the script "a\nb".
constexpr wchar_t kOvx[] = LR"(<?xml version='1.0' encoding='UTF-16'?><orvreginfo version="1.4.0">)"
                           LR"(<storetype name="CSV"><type>easy</type><description>R&amp;D 2</description>)"
                           LR"(<caching>YES</caching><easypluginparam><![CDATA[<p/>]]></easypluginparam>)"
                           LR"(<filefilters extension="dat"><description>Data</description></filefilters>)"
                           L"<files><file name=\"read.vbs\"><![CDATA[a\nb]]><checksum>1243386909</checksum></file>"
                           LR"(</files><icon name="i.ico"><iconfile>0aff</iconfile></icon></storetype>)"
                           LR"(<storedefinition name="Runs"><storetype>CSV</storetype><parameter>p</parameter>)"
                           LR"(</storedefinition></orvreginfo>)";

// The configuration is set up before porvInit runs, since members are initialised before the
// constructor's body, and it goes only after porvCleanup.
class BadConfiguration : public testing::Test
{
protected:
    BadConfiguration() { porvInit(); }
    ~BadConfiguration() override { porvCleanup(); }

    PrivateConfiguration m_configuration{kSections};
};

// Writes attributes as name=value lines and puts each child in brackets, so that the nesting shows
// too. A node with a=1 and a child with b=2 gives the lines "a=1", "[", "b=2" and "]".
std::wstring Contents(const lyt::Node& node)
{
    std::wstring text;
    for (const auto& [name, value] : node.GetState().attributes)
        text.append(name).append(L"=").append(value).append(L"\n");
    for (const lyt::NodePtr& child : node.GetState().children)
        text += L"[\n" + Contents(*child) + L"]\n";
    return text;
}

void ExportEach(IConfigurationNode& root, const wchar_t* path, RegInfoMode mode)
{
    const auto entries = root.GetList(path);
    String text;
    // The list is read until Next gives no entry. Export results are ignored because a damaged
    // entry may be refused; the callers only demand that nothing is thrown.
    while (const auto entry = entries->Next())
        std::ignore = ExportRegInfo(*entry, mode, true, text);
}

TEST_F(BadConfiguration, File)
{
    // Tree and root are taken once and kept for all inputs, so a node from before a reload is used
    // again after it.
    const auto tree = lyt::ConfigurationTree::Open();
    const auto root = m_configuration.Root();
    const auto read = [&](std::wstring_view input) {
        WriteBytes(m_configuration.File(), ToBytes(input));
        // The tree has to take in the new file before the exports, or they would run on the
        // previous input.
        tree->Update();
        EXPECT_NO_THROW(ExportEach(*root, L"/#store_type", eExportStoreType));
        EXPECT_NO_THROW(ExportEach(*root, L"/#store_definition", eExportStoreDefinition));
        return true;
    };
    FeedMutations({"File", {m_configuration.ReadFile()}, read, [&] { return Contents(*tree->GetRoot()); }, 2000});
}

TEST_F(BadConfiguration, Path)
{
    const auto root = m_configuration.Root();
    // The comparison is there to have the list built and counted. The path in the sample chains
    // two conditions, and the second has a doubled quote inside its value.
    const auto read = [&](std::wstring_view input) { return root->GetList(String(input))->Count() >= 0; };
    FeedMutations(
        {"Path", {L"/#store_type(name='CSV').storedefinitions(name<>'Bob''s 2').storetype.filefilters"}, read});
}

using BadImportlets = BadConfiguration;

TEST_F(BadImportlets, AreListedAndEdited)
{
    const DispatchDriver importlets(NewControl(kImportletControl));
    const DispatchDriver dataStores(NewControl(kDataStoreControl));
    const DispatchDriver configurator(NewControl(kConfiguratorControl));
    const auto tree = lyt::ConfigurationTree::Open();
    const auto read = [&](std::wstring_view input) {
        WriteBytes(m_configuration.File(), ToBytes(input));
        tree->Update();
        for (const DispatchDriver& manager : {importlets, dataStores})
        {
            // Each manager is refreshed before its elements are read, so that they come from the
            // file just written.
            manager.Call(L"Refresh");
            ReadEverything(manager.Get(L"Elements").ToObject().get());
        }
        // Both lists have to cope with any input, but whether it counts as accepted rests on
        // loading the importlet CSV alone.
        return configurator.Call(L"LoadImportlet", L"CSV").Succeeded();
    };
    FeedMutations({"Importlets", {m_configuration.ReadFile()}, read, {}, 500});
}

TEST_F(BadImportlets, Icon)
{
    const auto icon = m_configuration.Root()->FindNode(L"/#store_type")->GetBytes(L"icon");
    const auto read = [](std::wstring_view input) {
        // One wide character carries one byte, so the input's size is also the number of bytes.
        // The temporary that data() points into lives until the call has returned.
        return static_cast<bool>(IconFromBytes(ToBytes(input).data(), input.size()));
    };
    FeedMutations({"Icon", {{icon->GetData(), icon->GetData() + icon->GetSize()}}, read, {}, 2000});
}

using BadOvxFile = BadConfiguration;

TEST_F(BadOvxFile, IsRegisteredOrChangesNothing)
{
    // This leaves Xerces running, which would otherwise take far longer to start for each file than to read it.
    ASSERT_EQ(ParseXmlText(L"<a/>", L"b", nullptr), S_OK);

    // The folder must exist before stored runs, because a directory_iterator throws when its
    // folder is missing.
    std::filesystem::create_directories(m_configuration.Path(L"Importlets\\CSV").c_str());
    const TempFolder folder;
    const String file = folder.Path(L"input.ovx");
    const auto read = [&](std::wstring_view input) {
        // The byte order mark is added after the mutation, so it stays intact and matches the
        // UTF-16 that the sample declares.
        WriteBytes(file, BytesOf(L"\uFEFF") + BytesOf(input));
        try
        {
            Register(ReadRegInfo(file), true);
        }
        catch (const Refusal&)
        {
            // A Refusal is the one exception taken as a proper answer; others leave the lambda.
            // The configuration is not put back here, as a refused file must not have changed it.
            return false;
        }
        EXPECT_NO_THROW(lyt::ConfigurationTree(m_configuration.File()).Update()) << "The result cannot be read.";
        // Each accepted file is undone, so that the next one starts from the same sections.
        m_configuration.Replace(kSections);
        return true;
    };
    // Joins the text of the configuration file with the paths found in three folders, so a file
    // left behind shows up as well as a changed entry.
    const auto stored = [&] {
        std::wstring contents = m_configuration.ReadFile();
        // Not recursively: a long name makes a path that the library cannot enter.
        for (const wchar_t* listed : {L"", L"Importlets", L"Importlets\\CSV"})
            for (const auto& entry : std::filesystem::directory_iterator(m_configuration.Path(listed).c_str()))
                contents += entry.path().native();
        return contents;
    };
    FeedMutations({"OvxFile", {kOvx}, read, stored, 2000});
}

} // namespace
