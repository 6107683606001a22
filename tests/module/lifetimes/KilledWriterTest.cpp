// A process is killed at one file operation after the other.

#include "fixtures/KilledWriter.h"
#include "Stage.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/Paths.h"
#include "support/Program.h"

#include <gtest/gtest.h>

namespace
{

/// The two files that a job may write.
struct Files
{
    std::string configuration;
    std::string exported;
};

class KilledWriter : public testing::Test
{
protected:
    /// Runs the job on the first files; 0 lets it finish. Each run meets whatever the killed one before it has left
    /// lying about.
    DWORD Run(const wchar_t* job, int fatalOperation)
    {
        hv::qar::osdep::ReplaceFileContents(m_configuration.File(), m_old.configuration.data(),
                                            m_old.configuration.size());
        hv::qar::osdep::ReplaceFileContents(m_exportFile, m_old.exported.data(), m_old.exported.size());
        return RunProgram(FormatString(L"\"%ls\" %d %ls \"%ls\"", BinPath(L"test_killed_writer.exe").c_str(),
                                       fatalOperation, job, m_exportFile.c_str()))
            .exitCode;
    }

    Files ReadFiles() const { return {ReadBytes(m_configuration.File()), ReadBytes(m_exportFile)}; }

    /// The ages of the configuration and of the export after each death, such as "new old", in order and each once.
    std::string Survivors(const wchar_t* job)
    {
        EXPECT_EQ(Run(job, 0), DWORD{S_OK});
        const Files finished = ReadFiles();
        const auto age = [&](std::string Files::*file) -> std::string {
            const std::string found = ReadFiles().*file;
            return found == m_old.*file                                    ? "old"
                   : WithoutDigits(found) == WithoutDigits(finished.*file) ? "new"
                                                                           : "damaged";
        };

        std::string survivors;
        DWORD exitCode = 0;
        for (int operation = 1; (exitCode = Run(job, operation)) == kWriterKilled; ++operation)
        {
            const std::string ages = age(&Files::configuration) + " " + age(&Files::exported);
            if (!survivors.ends_with(ages))
                survivors += (survivors.empty() ? "" : ", ") + ages;
        }
        EXPECT_EQ(exitCode, DWORD{S_OK});
        return survivors;
    }

private:
    PrivateConfiguration m_configuration;
    String m_exportFile = m_configuration.Path(L"export.ovx");
    Files m_old{ReadBytes(m_configuration.File()), kOldExport};
};

TEST_F(KilledWriter, ACommitLeavesTheOldConfigurationOrTheNew)
{
    EXPECT_EQ(Survivors(L"rename"), "old old, new old");
}

TEST_F(KilledWriter, AnExportLeavesTheOldFileOrTheNew)
{
    EXPECT_EQ(Survivors(L"export-store"), "old old, old new");
}

TEST_F(KilledWriter, AnImportletIsStampedAndThenExported)
{
    EXPECT_EQ(Survivors(L"export-importlet"), "old old, new old, new new");
}

} // namespace
