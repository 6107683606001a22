#include "stores/easyplugin/ScriptFolder.h"

#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/FileSystem.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/TempFolder.h"
#include "main/Text.h"
#include "support/ScratchRegistry.h"

using namespace hv::qar::osdep;

namespace
{

class ImportletScriptFolder : public testing::Test
{
protected:
    ImportletScriptFolder() { SetPluginFolder(m_base.Path()); }

    static void SetPluginFolder(const String& path)
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, hv::orv::kInstallKey, L"pluginDirEx", path);
    }

    static std::pair<String, bool> Folder(const String& name, bool create)
    {
        const ScriptFolder folder = GetImportletScriptFolder(name, create);
        return {folder.path, folder.exists};
    }

    ScratchRegistry m_registry{HKEY_LOCAL_MACHINE};
    TempFolder m_base;
    const std::pair<String, bool> m_none;
};

TEST_F(ImportletScriptFolder, IsMadeOnlyOnRequestAndWhereItCanBe)
{
    EXPECT_EQ(Folder(L"A", false), m_none);
    EXPECT_EQ(Folder(L"A", true), std::pair(m_base.Path(L"Importlets\\A"), true));
    EXPECT_TRUE(IsDirectory(m_base.Path(L"Importlets\\A")));
    EXPECT_EQ(Folder(L"B", false), std::pair(m_base.Path(L"Importlets\\B"), false));

    ReplaceUtf8File(m_base.Path(L"Importlets\\B"), L"in the way");
    EXPECT_EQ(Folder(L"B", true), m_none);

    for (const String& base : {m_base.Path(L"missing"), String()})
    {
        SetPluginFolder(base);
        EXPECT_EQ(Folder(L"A", true), m_none);
    }
}

TEST_F(ImportletScriptFolder, NoNameLeadsOutOfTheImportletsFolder)
{
    for (const wchar_t* name : {L"", L".", L"..", L".. ", L"..\\out", L"../out", L"C:\\out", L"a:b", L"NUL"})
    {
        EXPECT_EQ(Folder(name, true), m_none) << name;
        EXPECT_FALSE(ResolveProgramFile(name, L"a.vbs").found) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_base.Path().c_str()));
}

TEST_F(ImportletScriptFolder, AProgramFileLiesThereUnlessItNamesItsOwnFolder)
{
    const auto resolve = [](const String& programFileName) {
        const ProgramFile file = ResolveProgramFile(L"Bob's", programFileName);
        return std::tuple(file.path, file.found, file.isFile);
    };
    const String script = m_base.Path(L"Importlets\\Bob's\\a.vbs");
    EXPECT_EQ(resolve(L"a.vbs"), std::tuple(script, true, false));

    ReplaceUtf8File(script, L"'");
    EXPECT_EQ(resolve(L"a.vbs"), std::tuple(script, true, true));
    EXPECT_EQ(resolve(script), std::tuple(script, true, true));
    EXPECT_EQ(resolve(m_base.Path(L"Importlets")), std::tuple(m_base.Path(L"Importlets"), true, false));
    EXPECT_EQ(resolve(m_base.Path(L"missing\\a.vbs")), std::tuple(String(), false, false));
}

} // namespace
