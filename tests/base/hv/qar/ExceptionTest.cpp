/*
 * Checks what the exception classes report once built or thrown: the composed text, a numeric
 * code, an error number and, for a thrown one, file and line. WinError and PosixError built
 * without an error number take it from the thread's current error state, so nothing that could
 * change that state may come between setting it and building them.
 */
#include "base/hv/qar/osdep/OSException.h"

#include "base/Win32.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace hv::qar::osdep
{
namespace
{

TEST(BaseException, KeepsItsTypeAndRecordsTheThrowSite)
{
    // Names the line of the throw, three below this one, so the offset has to change with any line
    // added between them.
    const int line = __LINE__ + 3;
    try
    {
        Throw(exception::OutOfRange2("too far"));
    }
    catch (const exception::OutOfRange& error)
    {
        EXPECT_STREQ(error.what(), "Out of range: too far");
        EXPECT_EQ(error.GetCode(), static_cast<std::int32_t>(0x8ABC7007));
        EXPECT_EQ(error.GetLine(), line);
        EXPECT_STREQ(error.GetFile(), __FILE__);
    }
}

TEST(BaseException, ComposesItsText)
{
    EXPECT_STREQ(exception::AccessDenied(L"C:\\x").what(), "Access denied: C:\\x");
    EXPECT_STREQ(exception::BoundExceeded2("big").what(), "A request was made that would exceed the bounds: big");
}

TEST(BaseException, WinErrorHasTheSystemTextWithoutItsFullStop)
{
    char system[200];
    ASSERT_TRUE(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, system, 200, nullptr));

    SetLastError(ERROR_FILE_NOT_FOUND);
    const WinError error;
    // Comparing with the system's own text keeps the test independent of the display language, as
    // long as that text ends in a full stop and a line break.
    EXPECT_EQ(error.what() + std::string(".\r\n"), system);
    EXPECT_EQ(error.GetErrorNumber(), 2u);
    EXPECT_EQ(error.GetCode(), 7);

    EXPECT_STREQ(WinError(9999).what(), "Unknown error");
    // An error without a code of its own gets 42, as EACCES does below, while both forms of "file
    // not found" get 7.
    EXPECT_EQ(WinError(9999).GetCode(), 42);
}

TEST(BaseException, PosixErrorTakesErrno)
{
    errno = EACCES;
    const PosixError error;
    EXPECT_STREQ(error.what(), std::strerror(EACCES));
    EXPECT_EQ(error.GetErrorNumber(), 13u);
    EXPECT_EQ(error.GetCode(), 42);
    EXPECT_EQ(PosixError("gone", ENOENT).GetCode(), 7);
}

} // namespace
} // namespace hv::qar::osdep
