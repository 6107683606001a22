/*
 * Tests registry access under the redirected HKEY_LOCAL_MACHINE of the fixture, so the machine's
 * real settings stay untouched. Values are written by type and read back, also through a second
 * route, and the errors for missing values, wrong types and read-only keys are told apart.
 */
#include "base/hv/qar/osdep/RegKey.h"

#include "ScratchRegistry.h"
#include "base/hv/qar/osdep/HostName.h"
#include "base/hv/qar/osdep/OSException.h"
#include "main/Text.h"

namespace hv::qar::osdep
{
namespace
{

using RegistryKey = ScratchRegistry;

RegKey CreateKey()
{
    return {RegKey::eLocalMachine, L"Test", /*readOnly*/ false, /*create*/ true};
}

TEST_F(RegistryKey, ReadsBackEachTypeFromBelowTheProductKey)
{
    // More than a thousand characters, so that reading cannot get by with a small buffer.
    const String text = L"\u4E2D" + String(1000, L'x');
    RegKey key = CreateKey();
    key.WriteString(L"text", text);
    key.WriteDword(L"number", 0xFFFFFFFE);
    key.WriteBinary(L"bytes", "ab\0c", 4);

    // Opens the same key by its real place under HKEY_CURRENT_USER. The empty last argument takes
    // the place of the product key, so the path has to spell it out, which proves where CreateKey
    // wrote.
    RegKey reader(RegKey::eCurrentUser, m_path + LR"(\Software\Halvern\Test)", true, false, L"");
    EXPECT_EQ(Exact(reader.ReadString(L"text")), Exact(text));
    EXPECT_EQ(reader.ReadDword(L"number"), 0xFFFFFFFE);
    EXPECT_TRUE(reader.ReadBinary(L"bytes") == AutoBuffer("ab\0c", 4));
    // Binary data read as a string is taken as narrow text up to its first null.
    EXPECT_EQ(Exact(reader.ReadString(L"bytes")), L"ab");
    EXPECT_EQ(reader.GetValueType(L"text"), RegKey::eText);
    EXPECT_EQ(reader.GetValueType(L"number"), RegKey::eNumber);
    EXPECT_EQ(reader.GetValueType(L"bytes"), RegKey::eBytes);
    // The reader was opened read-only, so the write has to fail.
    EXPECT_THROW(reader.WriteDword(L"number", 1), WinError);
}

TEST_F(RegistryKey, ReportsWhatIsMissingOrOfAnotherType)
{
    EXPECT_THROW(RegKey(RegKey::eLocalMachine, L"Test", true, false), WinError);

    RegKey key = CreateKey();
    key.WriteString(L"text", L"7");
    EXPECT_THROW(key.ReadDword(L"text"), exception::InvalidOperation);
    EXPECT_THROW(key.ReadBinary(L"text"), exception::InvalidOperation);
    // The fallback also stands in for a value of another type: the text "7" is not converted, and
    // 5 comes back.
    EXPECT_EQ(key.ReadDword(L"text", 5), 5u);

    key.DeleteValue(L"text");
    EXPECT_THROW(key.ReadString(L"text"), WinError);
    EXPECT_THROW(key.DeleteValue(L"text"), WinError);
    EXPECT_EQ(Exact(key.ReadString(L"text", L"fallback")), L"fallback");
}

TEST_F(RegistryKey, ListsAndDeletesSubkeys)
{
    RegKey key = CreateKey();
    for (const wchar_t* name : {L"a", L"gone", L"longer"})
        RegKey(key, name, false, true);
    key.DeleteKey(L"gone");
    // The subkeys were created in this order, and the deleted one leaves no gap.
    EXPECT_EQ(key.EnumerateSubkeys(), (std::vector<String>{L"a", L"longer"}));
}

TEST_F(RegistryKey, ReachesAMachineByItsName)
{
    CreateKey().WriteDword(L"number", 7);
    String machine;
    ASSERT_TRUE(ReadComputerName(machine));
    // The value exists only in this process's redirected view, so the computer's own name has to
    // lead back to that view. The joined name is a temporary that lives until the constructor
    // returns.
    const RegKey key(RegKey::eLocalMachine, L"Test", true, false, nullptr, (LR"(\\)" + machine).c_str());
    EXPECT_EQ(key.ReadDword(L"number"), 7u);
    EXPECT_THROW(RegKey(RegKey::eLocalMachine, L"Test", true, false, nullptr, L"no such machine"), WinError);
}

} // namespace
} // namespace hv::qar::osdep
