/*
 * Tests path handling on text alone, without touching the disk: telling absolute from relative,
 * splitting, joining and resolving dots. Only the backslash counts as a separator in the absolute
 * test, and a path that cannot be normalized yields an empty text, not an exception.
 */
#include "base/hv/qar/osdep/Path.h"

#include "base/hv/qar/Exception.h"
#include "main/Text.h"

#include <gtest/gtest.h>

namespace hv::qar::osdep
{
namespace
{

TEST(Path, IsAbsoluteOnlyFromADriveRootOrAServer)
{
    for (const char* path : {R"(\\server\share)", R"(C:\x)", R"(AB:\x)"})
        EXPECT_TRUE(IsAbsolutePath(path)) << path;
    // "C:x" depends on the current directory of the drive, so a drive letter alone does not make a
    // path absolute.
    for (const char* path : {"", "C:", "C:x", "C:/x", R"(1:\x)", R"(ABC:\x)", R"(:\x)", R"(\x)"})
        EXPECT_FALSE(IsAbsolutePath(path)) << path;
}

TEST(Path, SplitsIntoDirectoryAndName)
{
    // The columns are path, directory and name. The parts do not always add up to the path: "C:b"
    // has its drive in both, and the root is lost from a name directly below it.
    const char* const cases[][3] = {
        {R"(C:\a\b.txt)", R"(C:\a)", "b.txt"},
        {R"(C:\b.txt)", "C:", "b.txt"},
        {"b.txt", "", "b.txt"},
        {R"(C:\)", R"(C:\)", ""},
        {"C:", "C:", ""},
        {"C:b", "C:", "C:b"},
        {R"(C:\a\\b)", R"(C:\a)", "b"},
        {R"(C:\a\)", R"(C:\a)", ""},
        {R"(\a)", "", "a"},
        {"", "", ""},
    };
    for (const auto& [path, directory, name] : cases)
    {
        EXPECT_STREQ(SplitPath(path).first.c_str(), directory) << path;
        EXPECT_STREQ(SplitPath(path).second.c_str(), name) << path;
    }
}

TEST(Path, CombinesWithOneSeparator)
{
    EXPECT_EQ(Exact(CombinePath(LR"(C:\dir)", L"f")), LR"(C:\dir\f)");
    EXPECT_EQ(Exact(CombinePath(LR"(C:\dir\)", L"f")), LR"(C:\dir\f)");
    // An absolute second path replaces the first.
    EXPECT_EQ(Exact(CombinePath(LR"(C:\dir)", LR"(D:\f)")), LR"(D:\f)");
    EXPECT_EQ(Exact(CombinePath(L"", L"f")), L"f");
    String empty;
    EXPECT_THROW(AppendSeparator(empty), exception::InvalidArgument);
}

TEST(Path, NormalizesDotsAndRefusesToClimbPastTheRoot)
{
    // An empty second column means refusal: for climbing above the root, for a part of three dots
    // and for a relative path. Doubled separators are kept, and so is a trailing one.
    const char* const cases[][2] = {
        {R"(C:\a\b\..\c)", R"(C:\a\c)"},
        {R"(C:\a\.\b\)", R"(C:\a\b\)"},
        {R"(C:\a\b\..\..\c.d)", R"(C:\c.d)"},
        {R"(C:\a\..)", R"(C:\)"},
        {R"(C:\a\\b)", R"(C:\a\\b)"},
        {R"(\\server\share\a\..\b)", R"(\\server\share\b)"},
        {R"(C:\..\a)", ""},
        {R"(C:\a\..\..\b)", ""},
        {R"(C:\a\...\..\b)", ""},
        {R"(a\..\b)", ""},
    };
    for (const auto& [path, normalized] : cases)
        EXPECT_STREQ(NormalizePath(path).c_str(), normalized) << path;
}

} // namespace
} // namespace hv::qar::osdep
