/*
 * Runs orvReg.exe as a child process on documents written to a temporary folder, then checks its
 * exit code, its error output and the configuration it leaves behind. Start writes the document
 * and launches the tool, Finish waits for it to end, and Errors reads what it wrote. Start
 * overwrites both the document and the error file, so Errors tells of the latest run. Most
 * documents are kImportlet with one piece replaced by Changed.
 */
#include "base/UniqueHandle.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "support/PrivateConfiguration.h"

#include <filesystem>

using namespace hv::qar::osdep;

namespace
{

/// The checksum is that of the script "a\nb".
constexpr wchar_t kImportlet[] =
    LR"(<?xml version='1.0' encoding='UTF-16'?><orvreginfo version="1.4.0">)"
    LR"(<storetype name="Bob's"><type>easy</type><description>R&amp;D</description>)"
    LR"(<caching>YES</caching><easypluginparam><![CDATA[<p/>]]></easypluginparam>)"
    LR"(<filefilters extension="dat"><description>Data</description></filefilters>)"
    L"<files><file name=\"read.vbs\"><![CDATA[a\nb]]><checksum>1243386909</checksum></file></files>"
    LR"(<icon name="i.ico"><iconfile>0aff</iconfile></icon></storetype>)"
    LR"(<storedefinition name="Runs"><storetype>Bob's</storetype><parameter>p</parameter>)"
    LR"(</storedefinition></orvreginfo>)";

// Replaces the first occurrence only, so "Bob's" changes the name of the store type, while
// ">Bob's<" reaches the reference to it in the store definition. The text must occur in
// kImportlet: otherwise find gives npos and replace throws.
std::wstring Changed(std::wstring_view from, std::wstring_view to)
{
    std::wstring text = kImportlet;
    return text.replace(text.find(from), from.size(), to);
}

/// Deeper than a recursive reader could follow.
std::wstring DeeplyNested(std::wstring_view text)
{
    // The tags are balanced, so the depth alone must not make the document unreadable.
    constexpr int kDepth = 40'000;
    std::wstring starts, ends;
    for (int level = 0; level < kDepth; ++level)
    {
        starts += L"<a>";
        ends += L"</a>";
    }
    return starts.append(text).append(ends);
}

/// ` a0="x" a1="x" ...`: more than the scanner compares one by one.
std::wstring ManyAttributes()
{
    // The names run from a0 to a299, so a caller that adds its own a250 makes a duplicate far down
    // the list.
    constexpr int kCount = 300;
    std::wstring text;
    for (int index = 0; index < kCount; ++index)
        text += L" a" + std::to_wstring(index) + L"=\"x\"";
    return text;
}

class RegistrationTool : public testing::Test
{
protected:
    // Returns without waiting for the tool, so that a test can act while it runs. The caller owns
    // the process handle and passes it to Finish.
    UniqueKernelHandle Start(const std::wstring& document, const String& options = L"/o /i")
    {
        // The document declares UTF-16, so a byte order mark goes first, and the size is given in
        // bytes, not characters.
        const std::wstring contents = L"\uFEFF" + document;
        ReplaceFileContents(m_input.Path(L"a.ovx"), contents.data(), contents.size() * sizeof(wchar_t));

        // The tool can write to the error file only if the handle is inheritable and
        // CreateProcessW is told to inherit handles. CREATE_ALWAYS empties the file, so no message
        // of an earlier run remains.
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const auto errors = AdoptFileHandle(CreateFileW(m_input.Path(L"errors").c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                                        &inherited, CREATE_ALWAYS, 0, nullptr));
        STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdError = errors.get()};
        PROCESS_INFORMATION process{};
        // CreateProcessW may write into the command line, so it gets a buffer of its own. The
        // quotes keep a path with spaces in one piece.
        String command = L"\"" + BinPath(L"orvReg.exe") + L"\" " + options + L" \"" + m_input.Path(L"a.ovx") + L"\"";
        EXPECT_TRUE(
            CreateProcessW(nullptr, command.begin(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
        const UniqueKernelHandle thread(process.hThread);
        return UniqueKernelHandle(process.hProcess);
    }

    // Waits without a limit. Asked before the process has ended, GetExitCodeProcess would give
    // STILL_ACTIVE instead of a result.
    static DWORD Finish(const UniqueKernelHandle& process)
    {
        DWORD exitCode = STILL_ACTIVE;
        WaitForSingleObject(process.get(), INFINITE);
        GetExitCodeProcess(process.get(), &exitCode);
        return exitCode;
    }

    std::wstring Errors() const { return ReadUtf8File(m_input.Path(L"errors")); }

    // The protected type "Fixed" is there for the case that tries to register "fixed", which must
    // count as the same name.
    PrivateConfiguration m_configuration{L"[store_type]\nname = Fixed\nprotected = 1"};
    TempFolder m_input;
};

TEST_F(RegistrationTool, RegistersAnImportletAndItsDataStore)
{
    ASSERT_EQ(Finish(Start(kImportlet)), 0u) << Errors();
    const auto store = m_configuration.Root()->FindNode(L"/#store_definition");
    const auto type = store->FindNode(L"storetype");
    EXPECT_EQ(store->GetText(L"parameter"), L"p");
    // The document says "easy", but the stored type follows the ending of the script: .vbs gives
    // VBS here, and .vby gives VBCrypt in a later test.
    EXPECT_EQ(type->GetText(L"type"), L"VBS");
    EXPECT_EQ(type->GetText(L"description"), L"R&D");
    EXPECT_EQ(type->GetText(L"easypluginparam"), L"<p/>");
    EXPECT_EQ(type->GetText(L"defaultFileFilter.extension"), L"dat");
    EXPECT_TRUE(type->GetBool(L"caching"));
    // The icon is written as hexadecimal digits, so "0aff" becomes the bytes 0A and FF.
    EXPECT_EQ(type->GetBytes(L"icon")->GetData()[1], 0xFF);

    // The script is stored as UTF-16 with a byte order mark and with \r\n for \n. Halving the size
    // turns bytes into characters.
    const auto script = ReadWholeFile(m_configuration.Path(L"Importlets\\Bob's\\read.vbs"));
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(script.data()), script.size() / 2), L"\uFEFFa\r\nb");
}

TEST_F(RegistrationTool, FindsTheNameAmongManyAttributes)
{
    // The many attributes stand before name, so the reader has to get past all 300 to find it.
    ASSERT_EQ(Finish(Start(Changed(L"<storedefinition", L"<storedefinition" + ManyAttributes()))), 0u) << Errors();
    EXPECT_EQ(m_configuration.Names(L"/#store_definition"), L"Runs");
}

TEST_F(RegistrationTool, ReplacesOnlyWhenToldAndKeepsWhatTheFileCannotSay)
{
    m_configuration.Replace(L"[store_type]\nname = Bob's\nversion = 7\nmodel = ASAM\ncontrol = A.B\n"
                            L"[file_filter]\nextension = old\n"
                            L"[file_filter]\nextension = own\nuserdefined = 1\n"
                            L"[file_filter]\nextension = DAT\nuserdefined = 1\n"
                            L"[store_definition]\nname = Older");
    // Without the options the run must fail, as Bob's is registered already.
    EXPECT_EQ(Finish(Start(kImportlet, L"")), 1u);
    ASSERT_EQ(Finish(Start(Changed(L"read.vbs", L"read.vby"))), 0u);

    // The definition that already belonged to the type stays, and the new one joins it.
    EXPECT_EQ(m_configuration.Names(L"/#store_type(type='VBCrypt').storedefinitions"), L"Older,Runs");
    const auto type = m_configuration.Root()->FindNode(L"/#store_type");
    EXPECT_EQ(type->GetText(L"version") + type->GetText(L"model") + type->GetText(L"control"), L"7ASAMA.B");
    String filters;
    for (const auto list = type->GetList(L"filefilters"); const auto filter = list->Next();)
        filters += filter->GetText(L"extension") + filter->GetText(L"userdefined");
    // "old" goes, since neither the document nor a user flag asks for it. "own" stays because it
    // is user defined. "DAT" and "dat" are one filter, which takes the spelling of the document
    // and keeps the user's flag.
    EXPECT_EQ(filters, L"dat1own1");
}

TEST_F(RegistrationTool, RefusesABadFileWithAMessageAndChangesNothing)
{
    // Each document is paired with a fragment of the message it must cause. The deeply nested one
    // is well formed, so it has to be refused for its icon and not for its depth. The one with
    // a250 names that attribute twice, with hundreds of others around it.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {Changed(L"a\nb", L"a\nc"), L"checksum"},
        {Changed(L"read.vbs", L"..\\..\\evil.vbs"), L"not a valid name"},
        {Changed(L"read.vbs", L"nul.vbs"), L"not a valid name"},
        {Changed(L"<p/>", LR"(<p><programfilename>\\far\away\a.vbs</programfilename></p>)"), L"not a valid name"},
        {Changed(L"<p/>", LR"(<p><programfilename>C:\secret.txt</programfilename>)"), L"Cannot register"},
        {Changed(L"Bob's", L".."), L"not a valid name"},
        {Changed(L"Bob's", L"Bob\xD800"), L"not a valid name for an Importlet"},
        {Changed(L"name=\"Runs\"", L"name=\"Ru;ns\""), L"not a valid name for a data store"},
        {Changed(L"name=\"Runs\"", L"name=\"[end]\""), L"not a valid name for a data store"},
        {Changed(L"Bob's", L"fixed"), L"protected"},
        {Changed(L">Bob's<", L">Other<"), L"not registered"},
        {Changed(L"1.4.0", L"1.5.0"), L"version 1.5.0"},
        {Changed(L"0aff", L"0af"), L"icon"},
        {Changed(L"0aff", DeeplyNested(L"0") + L"aff"), L"icon"},
        {Changed(L"?>", L"?><!DOCTYPE a SYSTEM 'a.dtd'>"), L"document type"},
        {Changed(L"?>", L"?><!DOCTYPE a [<!ENTITY e 'x'>]>"), L"document type"},
        {Changed(L"?>", L"?>x <!-- -->"), L"invalid document structure"},
        {Changed(L"version='1.0'", L"version='1.5'"), L"Cannot register"},
        {Changed(L"<storedefinition", L"<storedefinition a250=\"y\"" + ManyAttributes()), L"a250"},
        {Changed(L"</orvreginfo>", L""), L"Cannot register"},
        {L"<other/>", L"not a registration"},
    };
    const std::wstring stored = m_configuration.ReadFile();
    for (const auto& [document, message] : cases)
    {
        EXPECT_EQ(Finish(Start(document)), 1u) << message;
        EXPECT_NE(Errors().find(message), std::wstring::npos) << Errors();
    }
    // Compared once after all the runs, so a change left behind by one of them shows here. The
    // scripts' folder must not have been created either.
    EXPECT_EQ(m_configuration.ReadFile(), stored);
    EXPECT_FALSE(std::filesystem::exists(m_configuration.Path(L"Importlets").c_str()));
}

TEST_F(RegistrationTool, WaitsForTheLockOfAnotherProcess)
{
    const auto root = m_configuration.Root();
    auto lock = Query<IConfigurationLock>(root);
    // The lock has to be held before the tool starts, or the tool could finish first.
    lock->Acquire(1, 0);
    const UniqueKernelHandle tool = Start(kImportlet);
    // A timeout is the wanted result: after a second the tool is still waiting.
    EXPECT_EQ(WaitForSingleObject(tool.get(), 1000), static_cast<DWORD>(WAIT_TIMEOUT));

    root->FindNode(L"/#store_type")->SetText(L"name", L"Renamed");
    root->GetConfiguration()->Commit();
    // The rename is committed before the lock goes, and the tool must build on it: had it kept
    // what it read earlier, "Fixed" would come back. Calling Finish while the lock is held would
    // wait for ever.
    lock.reset();
    EXPECT_EQ(Finish(tool), 0u);
    EXPECT_EQ(m_configuration.Names(L"/#store_type"), L"Renamed,Bob's");
}

} // namespace
