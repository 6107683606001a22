#include "module/environment/OvxRegistration.h"
#include "base/hv/orv/InstallPaths.h"
#include "main/Paths.h"
#include "main/TempFolder.h"
#include "main/Text.h"
#include "support/ScratchRegistry.h"

#include <fstream>

namespace
{

class OvxFiles : public testing::Test
{
protected:
    OvxFiles()
    {
        std::ofstream(m_file.c_str()).put('x');
        SetEnvironmentVariableW(L"FAKE_LOG", m_file.c_str());
    }

    ~OvxFiles() override
    {
        SetEnvironmentVariableW(L"FAKE_LOG", nullptr);
        SetEnvironmentVariableW(L"FAKE_EXIT_CODE", nullptr);
    }

    static void InstallTool(const wchar_t* folder, const wchar_t* exitCode)
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, hv::orv::kInstallKey, hv::orv::kBinDirValue, BinPath(folder));
        SetEnvironmentVariableW(L"FAKE_EXIT_CODE", exitCode);
    }

    static std::wstring Deferred()
    {
        return RegistryText(HKEY_LOCAL_MACHINE, L"Software\\Halvern\\Common\\ORVDeferredRegistration", L"category");
    }

    /// The tool overwrites the file with it.
    std::wstring CommandLine() const
    {
        std::wifstream log(m_file.c_str());
        return {std::istreambuf_iterator<wchar_t>(log), {}};
    }

    const TempFolder m_folder;
    const String m_file = m_folder.Path(L"my importlet.ovx");
    const String m_tool = L"\"" + BinPath(L"test_complete\\orvReg.exe") + L"\"";
    ScratchRegistry m_machine{HKEY_LOCAL_MACHINE};
};

TEST_F(OvxFiles, AreHandedToTheTool)
{
    InstallTool(L"test_complete", L"0");
    EXPECT_EQ(RegisterOvx(L"category", m_file, true), eOvxRegistered);
    EXPECT_EQ(CommandLine(), Exact(m_tool + L" /v /ask \"" + m_file + L"\""));
    EXPECT_EQ(RegisterOvx(L"category", m_file, false), eOvxRegistered);
    EXPECT_EQ(CommandLine(), Exact(m_tool + L" /o /i \"" + m_file + L"\""));
    EXPECT_EQ(Deferred(), L"(none)");
}

TEST_F(OvxFiles, AreDeferredWhenTheToolIsUnknownMissingOrFails)
{
    for (const wchar_t* folder : {static_cast<const wchar_t*>(nullptr), L"nowhere", L"test_complete"})
    {
        EXPECT_EQ(DeferRegistration(L"category", L"earlier.ovx"), eOvxDeferred);
        if (folder)
            InstallTool(folder, L"3");
        EXPECT_EQ(RegisterOvx(L"category", m_file, true), eOvxDeferred);
        EXPECT_EQ(Deferred(), Exact(m_file));
    }
}

TEST_F(OvxFiles, NeedACategoryAndAFile)
{
    EXPECT_EQ(RegisterOvx(L"", m_file, true), eOvxFailed);
    EXPECT_EQ(RegisterOvx(L"category", L"", true), eOvxFailed);
    EXPECT_EQ(RegisterOvx(L"category", m_file + L".gone", true), eOvxFailed);
    EXPECT_EQ(Deferred(), L"(none)");
}

TEST_F(OvxFiles, AToolThatOverstaysItsTimeIsEnded)
{
    SetEnvironmentVariableW(L"FAKE_LOG", nullptr);
    EXPECT_EQ(RunProcess(m_tool, 100), -1);
}

} // namespace
