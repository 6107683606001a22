/*
 * Runs the file functions against real files in a temporary folder: creating directories,
 * renaming, removing, copying, replacing, and reading and writing through BinaryFile. The fixture
 * stores and loads whole files, so a test can state contents before and after an operation. Much
 * of it concerns what must survive a failure, and that relative paths are refused.
 */
#include "base/hv/qar/osdep/FileSystem.h"

#include "base/hv/qar/osdep/BinaryFile.h"
#include "base/hv/qar/osdep/OSException.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "main/TempFolder.h"
#include "main/Text.h"

#include <gtest/gtest.h>

namespace hv::qar::osdep
{
namespace
{

class FileSystem : public testing::Test
{
protected:
    static void Store(const String& path, const std::string& bytes)
    {
        ReplaceFileContents(path, bytes.data(), bytes.size());
    }

    static std::string Load(const String& path)
    {
        const auto bytes = ReadWholeFile(path);
        return {bytes.begin(), bytes.end()};
    }

    std::ptrdiff_t CountEntries() const
    {
        return std::distance(std::filesystem::directory_iterator(m_folder.Path().c_str()), {});
    }

    // Has to stay the first member: the two paths below are built from it.
    const TempFolder m_folder;
    const String m_first = m_folder.Path(L"first");
    const String m_second = m_folder.Path(L"second");
};

TEST_F(FileSystem, CreatesTheDirectoriesOfAFilePath)
{
    // The last part counts as a file name and is not created, whereas the trailing separator in
    // the next call makes z a directory too.
    CreateDirectoryPath(m_folder.Path(LR"(x\y\file.txt)"));
    CreateDirectoryPath(m_folder.Path(LR"(x\z\)"));
    EXPECT_TRUE(IsAbsoluteDirectory(m_folder.Path(LR"(x\y)")));
    EXPECT_TRUE(IsDirectory(m_folder.Path(LR"(x\z)")));
    EXPECT_FALSE(IsDirectory(m_folder.Path(LR"(x\y\file.txt)")));

    // Windows drops a trailing dot, so "x." would mean the existing x; such a name is refused
    // instead.
    EXPECT_THROW(CreateDirectoryPath(m_folder.Path(LR"(x.\file)")), exception::InvalidArgument);
    EXPECT_THROW(CreateDirectoryChecked(m_folder.Path(L"x")), exception::ObjectAlreadyExists);
    EXPECT_THROW(CreateDirectoryChecked(m_folder.Path(LR"(no\parent)")), exception::AccessDenied);
}

TEST_F(FileSystem, RenamesAndRemovesFiles)
{
    Store(m_first, "new");
    Store(m_second, "old");
    // The target exists already and is replaced.
    RenameFile(m_first, m_second);
    EXPECT_FALSE(FileExists(m_first));
    EXPECT_EQ(Load(m_second), "new");

    RemoveFile(m_second);
    EXPECT_THROW(RemoveFile(m_second), WinError);
    EXPECT_THROW(ReadWholeFile(m_second), WinError);
    // A directory does not count as a file, and a missing parent gives a plain false instead of an
    // exception.
    EXPECT_FALSE(FileExists(m_folder.Path()));
    EXPECT_FALSE(FileExists(m_folder.Path(LR"(no\parent)")));
}

TEST_F(FileSystem, RefusesRelativePaths)
{
    EXPECT_THROW(FileExists(L"a"), exception::InvalidArgument);
    EXPECT_THROW(RemoveFile(L"a"), exception::InvalidArgument);
    EXPECT_THROW(RenameFile(m_first, L"a"), exception::InvalidArgument);
    EXPECT_THROW(CopyFileContents(m_first, L"a", true), exception::InvalidArgument);
    EXPECT_THROW(CreateDirectoryPath(LR"(a\b)"), exception::InvalidArgument);
}

TEST_F(FileSystem, ResolvesAgainstTheWorkingDirectory)
{
    // The working directory belongs to the whole process, and Windows cannot remove a directory
    // while it is the current one. It is therefore set back before the folder goes away.
    const String previous = SetWorkingDirectory(m_folder.Path());
    EXPECT_EQ(MakeAbsolutePath(L"."), m_folder.Path());
    EXPECT_EQ(MakeAbsolutePath(L"first"), m_first);
    // The file was never created, so the change fails. The next line shows that the working
    // directory stayed where it was.
    EXPECT_THROW(SetWorkingDirectory(m_first), WinError);
    EXPECT_EQ(SetWorkingDirectory(previous), m_folder.Path());
}

TEST_F(FileSystem, CopiesBytesAndOverwritesOnlyWhenAsked)
{
    // Text mode would translate the line ends and could take 0x1A for the end of the file, so
    // these bytes survive only a binary copy.
    const std::string bytes = "\r\n\x1A" + std::string(10000, '\n');
    Store(m_first, bytes);
    CopyFileContents(m_first, m_second, false);

    Store(m_first, "short");
    EXPECT_THROW(CopyFileContents(m_first, m_second, false), exception::FileAlreadyExists);
    EXPECT_TRUE(Load(m_second) == bytes);
    CopyFileContents(m_first, m_second, true);
    EXPECT_EQ(Load(m_second), "short");
}

TEST_F(FileSystem, ACopyOntoItselfKeepsTheFile)
{
    Store(m_first, "precious");
    ASSERT_TRUE(CreateHardLinkW(m_second.c_str(), m_first.c_str(), nullptr));
    // The same path, another spelling of it and a hard link all lead to one file. Comparing path
    // texts would miss the link, and opening the target for overwriting would empty the source
    // before it is read.
    for (const String& alias : {m_first, m_folder.Path(LR"(.\FIRST)"), m_second})
        EXPECT_THROW(CopyFileContents(m_first, alias, true), exception::InvalidArgument);
    EXPECT_EQ(Load(m_first), "precious");
}

TEST_F(FileSystem, BinaryFileFollowsItsMode)
{
    // Writing alone does not create a missing file; that takes eCreate.
    EXPECT_THROW(BinaryFile(m_first, BinaryFile::eWrite), PosixError);

    // Zeroed, so that the 3 bytes read below end in a null.
    char buffer[8] = {};
    BinaryFile file(m_first, BinaryFile::eReadWrite | BinaryFile::eCreate);
    EXPECT_EQ(file.Write("abcdef", 6), 6);
    file.Truncate(4);
    file.Flush();
    // The file has 4 bytes after the truncation, so 3 before its end is offset 1 and "bcd" remains
    // to be read.
    EXPECT_EQ(file.Seek(-3, SEEK_END), 1);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "bcd");
    file.Close();

    // Access against the mode is answered with -1, not with an exception.
    EXPECT_EQ(BinaryFile(m_first, BinaryFile::eRead).Write("x", 1), -1);
    EXPECT_EQ(BinaryFile(m_first, BinaryFile::eWrite | BinaryFile::eTruncate).Read(buffer, 1), -1);
    EXPECT_EQ(Load(m_first), "");
}

TEST_F(FileSystem, AFailedReplacementLeavesTheOldFileAndNothingElse)
{
    Store(m_first, "old");
    {
        // The open reader keeps the file from being replaced.
        const BinaryFile reader(m_first, BinaryFile::eRead);
        EXPECT_THROW(Store(m_first, "new"), WinError);
    }
    EXPECT_EQ(Load(m_first), "old");
    // A leftover temporary file would make this 2.
    EXPECT_EQ(CountEntries(), 1);
}

} // namespace
} // namespace hv::qar::osdep
