/*
 * Checks the configuration tree that is loaded from a file: selecting nodes by path, reading and
 * changing attributes, and storing the changes. Edits stay in memory until Commit, which merges
 * them with what the file holds by then; Refresh takes over the file, and Abort drops the edits.
 * The fixture gives each test its own file, which it can also rewrite or lock behind the tree's
 * back to play another process.
 */
#include "base/UniqueHandle.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Text.h"
#include "support/PrivateConfiguration.h"
#include "support/Status.h"

using namespace hv::orv;

namespace
{

// The order of the sections builds the tree: a filter or definition belongs to the closest
// store_type above it. CSV so has both filters, Bob's and runs, and SQL has RUNS. The names runs
// and RUNS differ only in case, which path conditions ignore.
const std::wstring kSections = LR"(
[store_type]
name = CSV
protected = 1
icon = AQID
[file_filter]
extension = csv
[file_filter]
extension = txt
userdefined = 1
[store_definition]
name = Bob's
[store_definition]
name = runs
[store_type]
name = SQL
[store_definition]
name = RUNS
)";

class RuntimeConfiguration : public testing::Test
{
protected:
    // The name is quoted, so an apostrophe in it stays part of the value. The result is empty if
    // no type matches.
    ComPtr<IConfigurationNode> Type(const String& name) const
    {
        return m_root->FindNode(L"/#store_type(name=" + QuotePathValue(name) + L")");
    }

    // Adds the definition to the SQL type in memory only. The tests for refused names rely on one
    // of these calls throwing.
    ComPtr<IConfigurationNode> AddStore(const String& name) const
    {
        const auto node = Type(L"SQL")->AppendChild(L"storedefinitions");
        node->SetText(L"name", name);
        node->Finish();
        return node;
    }

    /// Holds the lock as another process would.
    UniqueKernelHandle TryLockFile() const
    {
        // A share mode of 0 lets only one handle be open at a time. A valid result therefore means
        // that nobody held the lock, and the caller holds it until the handle is destroyed.
        const String path = m_private.File() + L".lock";
        return AdoptFileHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
    }

    // The order matters: the root comes from the private file and the configuration from the root.
    PrivateConfiguration m_private{kSections};
    ComPtr<IConfigurationNode> m_root = m_private.Root();
    ComPtr<IConfiguration> m_configuration = m_root->GetConfiguration();
};

TEST_F(RuntimeConfiguration, PathsSelectNodes)
{
    // A step after a dot leads to children or back to the parent, and a parent reached from
    // several nodes is listed once: three definitions give CSV,SQL. In the last case the quoted
    // text looks like the rest of a path but remains one name, which matches nothing.
    const std::pair<String, const wchar_t*> cases[] = {
        {L"/#data_store_manager.storetypes", L"CSV,SQL"},
        {L"/#data_store_manager(version='1.0.1').storetypes(name='sql')", L"SQL"},
        {L"/#data_store_manager(version='2').storetypes", L""},
        {L"/#data_store_manager.storetypes.storedefinitions(name='RUNS').storetype", L"SQL"},
        {L"/#store_type(name<>'csv')", L"SQL"},
        {L"/#store_definition", L"Bob's,runs,RUNS"},
        {L"/#store_definition.storetype", L"CSV,SQL"},
        {L"/#store_definition(name='Runs')", L"runs,RUNS"},
        {L"/#store_definition(name=" + QuotePathValue(L"Bob's") + L")", L"Bob's"},
        {L"/#store_definition(name=" + QuotePathValue(L"runs').storetype(name='CSV") + L")", L""},
    };
    for (const auto& [path, names] : cases)
        EXPECT_EQ(m_private.Names(path), names) << testing::PrintToString(path);

    // A malformed path throws, whereas a well-formed one without a match gives an empty result.
    for (const String path : {L"", L"/#", L"/#store_type.", L"/#store_type(name='a'b')", L"/#store_type(name='a"})
        EXPECT_EQ(StatusOf([&] { m_root->GetList(path); }), eStatusInvalidArgument) << testing::PrintToString(path);
    EXPECT_FALSE(Type(L"none"));
}

TEST_F(RuntimeConfiguration, ReadsAttributes)
{
    const auto csv = Type(L"CSV");
    EXPECT_TRUE(csv->GetBool(L"protected"));
    EXPECT_FALSE(csv->GetBool(L"system"));
    // A dotted name walks over related nodes before it reads the attribute. The default filter is
    // the first one, csv; SQL has no filter, and its text is empty rather than an error.
    EXPECT_EQ(csv->GetText(L"defaultFileFilter.extension"), L"csv");
    EXPECT_EQ(csv->FindNode(L"storedefinitions")->GetText(L"storetype.manager.version"), L"1.0.1");
    EXPECT_EQ(Type(L"SQL")->GetText(L"defaultFileFilter.extension"), L"");

    const auto filters = csv->GetList(L"filefilters");
    // The first filter does not set userdefined and reads as 0. The list ends with an empty
    // pointer.
    EXPECT_EQ(filters->Next()->GetText(L"userdefined"), L"0");
    EXPECT_EQ(filters->Next()->GetText(L"userdefined"), L"1");
    EXPECT_FALSE(filters->Next());

    // The icon comes back as bytes, not as the text in the file; a type without one gives an empty
    // pointer.
    const auto icon = csv->GetBytes(L"icon");
    EXPECT_EQ(std::vector(icon->GetData(), icon->GetData() + icon->GetSize()), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Type(L"SQL")->GetBytes(L"icon"));
}

TEST_F(RuntimeConfiguration, AnyTextSurvivesACommitAndARestart)
{
    // Each text has something that a file of lines could lose or misread: outer blanks, quotes,
    // line breaks with a section header, a final backslash, a comment sign.
    const String texts[] = {
        L"", L" padded\t", L"\"quoted\"", L"a\r\n[end]\nb", L"C:\\new\\", L"# \u00fc \U0001F600 = x"};
    for (const String& text : texts)
    {
        m_private.Root()->FindNode(L"/#store_type")->SetText(L"description", text);
        m_configuration->Commit();
        // Both pointers are released so that the next Root starts from the file instead of the
        // tree in memory.
        m_root.reset();
        m_configuration.reset();
        m_root = m_private.Root();
        m_configuration = m_root->GetConfiguration();
        EXPECT_EQ(Exact(Type(L"CSV")->GetText(L"description")), Exact(text));
    }
    // Values may contain line breaks, attribute names may not.
    EXPECT_EQ(StatusOf([&] { Type(L"CSV")->SetText(L"a\n[end]", L""); }), eStatusInvalidArgument);
}

TEST_F(RuntimeConfiguration, NodesKeepTheirIdentity)
{
    const auto added = AddStore(L"new");
    m_configuration->Commit();
    added->SetText(L"name", L"renamed");
    m_configuration->Commit();
    m_configuration->Refresh();
    // Compares pointers: after the rename, the commits and the refresh it is still the same node.
    EXPECT_EQ(m_root->FindNode(L"/#store_definition(name='renamed')"), added);

    const auto csv = Type(L"CSV");
    // The new file has no SQL type, so the added definition leaves the tree with it. CSV is
    // recognized by its name and keeps its node, with the new version.
    m_private.Replace(L"[store_type]\nname = CSV\nversion = 2");
    m_configuration->Refresh();
    EXPECT_EQ(Type(L"CSV"), csv);
    EXPECT_EQ(csv->GetText(L"version"), L"2");

    // A node that has left the tree can still be used, but is not stored again.
    added->SetText(L"parameter", L"p");
    added->GetConfiguration()->Commit();
    EXPECT_EQ(added->GetText(L"name"), L"renamed");
    EXPECT_EQ(m_private.Names(L"/#store_definition"), L"");
}

TEST_F(RuntimeConfiguration, ACommitKeepsWhatAnotherProcessStored)
{
    AddStore(L"mine");
    // The file changes between the edit and the commit. The commit keeps the foreign entry and
    // puts its own after it.
    m_private.Replace(kSections + L"[store_definition]\nname = theirs");
    m_configuration->Commit();
    EXPECT_EQ(m_private.Names(L"/#store_type(name='SQL').storedefinitions"), L"RUNS,theirs,mine");

    AddStore(L"orphan");
    // Now the parent of the new definition is gone from the file. The commit fails and leaves the
    // file as the other process wrote it.
    m_private.Replace(L"[store_type]\nname = CSV");
    EXPECT_EQ(StatusOf([&] { m_configuration->Commit(); }), eStatusFailed);
    EXPECT_EQ(m_private.Names(L"/#store_type"), L"CSV");
}

TEST_F(RuntimeConfiguration, AbortAndAFailedCommitRestoreTheTree)
{
    const auto csv = Type(L"CSV");
    const auto manager = csv->FindNode(L"manager");
    const std::wstring stored = m_private.ReadFile();

    manager->RemoveChild(L"storetypes", csv.get());
    EXPECT_FALSE(Type(L"CSV"));
    Query<IConfigurationLock>(m_configuration)->Abort();
    EXPECT_EQ(Type(L"CSV"), csv);

    manager->RemoveChild(L"storetypes", csv.get());
    {
        // This handle shares reading only, so the file cannot be written or replaced while it is
        // open. The inner scope closes it before the checks below.
        const auto reader = AdoptFileHandle(
            CreateFileW(m_private.File().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(StatusOf([&] { m_configuration->Commit(); }), eStatusFailed);
    }
    EXPECT_EQ(Type(L"CSV"), csv);
    EXPECT_EQ(m_private.ReadFile(), stored);
}

TEST_F(RuntimeConfiguration, RefusesChangesThatMakeNoSense)
{
    EXPECT_EQ(StatusOf([&] { AddStore(L""); }), eStatusInvalidArgument);
    // Bob's exists under CSV, and a new definition may not repeat a name of another type, even in
    // different case.
    EXPECT_EQ(StatusOf([&] { AddStore(L"bob's"); }), eStatusInvalidArgument);
    EXPECT_EQ(StatusOf([&] { Type(L"SQL")->AppendChild(L"storetypes"); }), eStatusInvalidArgument);
    // A node can be removed only through its own parent.
    const auto foreign = Type(L"CSV")->FindNode(L"storedefinitions");
    EXPECT_EQ(StatusOf([&] { Type(L"SQL")->RemoveChild(L"storedefinitions", foreign.get()); }), eStatusInvalidArgument);

    // The refused changes left nothing in the tree that a commit could store.
    m_configuration->Commit();
    EXPECT_EQ(m_private.Names(L"/#store_definition"), L"Bob's,runs,RUNS");
}

TEST_F(RuntimeConfiguration, TheLockLastsUntilItsInterfaceIsReleased)
{
    auto lock = Query<IConfigurationLock>(m_configuration);
    {
        // While this handle is open the lock cannot be had, and Acquire gives up with a timeout.
        // The handle closes with the scope, so the next Acquire succeeds.
        const auto otherProcess = TryLockFile();
        EXPECT_EQ(StatusOf([&] { lock->Acquire(2, 1); }), eStatusTimeout);
    }
    lock->Acquire(10, 1000);
    lock->Begin();
    AddStore(L"new");
    // The commit works under the lock already held and does not give it up; only releasing the
    // interface does.
    m_configuration->Commit();
    EXPECT_FALSE(TryLockFile());
    lock.reset();
    EXPECT_TRUE(TryLockFile());
}

TEST_F(RuntimeConfiguration, ABadFileLeavesWhatWasLoaded)
{
    // Each content is wrong in its own way, among them a missing end, a section without its
    // parent, an unknown section, a line without a value, an unclosed quote and a byte that UTF-8
    // does not allow.
    const std::string_view files[] = {
        "",
        "[data_store_manager]\n[store_type]\nname = cut",
        "[store_type]\n[end]",
        "[data_store_manager]\n[other]\n[end]",
        "[data_store_manager]\nno value\n[end]",
        "[data_store_manager]\na = \"open\\\"\n[end]",
        "[data_store_manager]\na = \xff\n[end]",
    };
    for (const std::string_view file : files)
    {
        hv::qar::osdep::ReplaceFileContents(m_private.File(), file.data(), file.size());
        EXPECT_EQ(StatusOf([&] { m_configuration->Refresh(); }), eStatusFailed) << file;
    }
    DeleteFileW(m_private.File().c_str());
    EXPECT_EQ(StatusOf([&] { m_configuration->Refresh(); }), eStatusFailed);
    // Still the three definitions of the first load, after all failed refreshes and with the file
    // deleted.
    EXPECT_EQ(m_root->GetList(L"/#store_definition")->Count(), 3);
}

} // namespace
