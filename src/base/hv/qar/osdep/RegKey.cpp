/*
 * Wraps an open registry key, local or on another machine, with typed reads and writes. Each
 * system call returns its error directly, and Check turns anything but success into a WinError.
 * All typed readers go through Read, which fetches the value whole with its type, and all writers
 * go through Write. For a remote key the Connection is opened first and outlives the key, since
 * the key was opened through it.
 */
#include "base/hv/qar/osdep/RegKey.h"

#include "base/Guard.h"
#include "base/hv/qar/osdep/CodePage.h"
#include "base/hv/qar/osdep/OSException.h"
#include "base/hv/qar/osdep/SharedLibrary.h"

#include <winnetwk.h>

#include <cstring>

namespace hv::qar::osdep
{

namespace
{

constexpr wchar_t kDefaultPrefix[] = L"Software\\Halvern\\";
constexpr REGSAM kReadAccess = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS;
// Includes the read rights, so a key opened for writing can be read as well.
constexpr REGSAM kWriteAccess = kReadAccess | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

// The default argument is evaluated at the call, so the exception carries the place that called
// Check.
void Check(LSTATUS result, std::source_location site = std::source_location::current())
{
    if (result != ERROR_SUCCESS)
        Throw(WinError(result), site);
}

HKEY PredefinedKey(RegKey::Root root)
{
    switch (root)
    {
    case RegKey::eCurrentUser:
        return HKEY_CURRENT_USER;
    case RegKey::eLocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegKey::eClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegKey::eUsers:
        return HKEY_USERS;
    }
    Throw(exception::InvalidArgument());
}

bool CancelNetworkConnection(const String& machine)
{
    const SharedLibrary library(L"mpr.dll");
    const auto cancel =
        reinterpret_cast<decltype(&WNetCancelConnection2W)>(library.GetSymbol("WNetCancelConnection2W", true));
    // The connection is named after the machine as it was given: "\\srv" gives "\\srv\ipc$". FALSE
    // means no force, so the call fails while something still uses the connection.
    return cancel && cancel((machine + L"\\ipc$").c_str(), 0, FALSE) == NO_ERROR;
}

// A missing value and one of the wrong type both end in the fallback; exceptions outside this
// family pass through.
template <class Result, class Reader>
Result ReadOr(const Result& fallback, Reader read)
{
    try
    {
        return read();
    }
    catch (const exception::Exception&)
    {
        return fallback;
    }
}

} // namespace

RegKey::Connection::~Connection()
{
    // Empty for a local key and after a failed connect, when there is nothing to cancel.
    if (!m_root)
        return;
    // The registry handle goes first, because the unforced cancel would fail while it is open.
    m_root.reset();
    GuardOr(false, [&] { return CancelNetworkConnection(m_machine); });
}

HKEY RegKey::Connection::Open(const wchar_t* machine, HKEY root)
{
    m_machine = machine;
    HKEY connected = nullptr;
    Check(RegConnectRegistryW(machine, root, &connected));
    m_root.reset(connected);
    return connected;
}

RegKey::RegKey(Root root, const String& subkey, bool readOnly, bool create, const wchar_t* prefix,
               const wchar_t* machine)
{
    // An empty machine name means this machine, just as null does. If opening the key throws
    // below, the connection member is already built and still cleans up.
    const HKEY parent = machine && *machine ? m_connection.Open(machine, PredefinedKey(root)) : PredefinedKey(root);
    Open(parent, (prefix ? prefix : kDefaultPrefix) + subkey, readOnly, create);
}

RegKey::RegKey(const RegKey& parent, const String& subkey, bool readOnly, bool create)
{
    Open(parent.m_key.get(), subkey, readOnly, create);
}

String RegKey::ReadString(const String& name) const
{
    // The registry does not promise a terminator.
    const auto [type, bytes] = Read(name);
    // Expandable and multiple strings count as text too, but nothing is expanded here.
    if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_MULTI_SZ)
        return String(AnsiToWide(reinterpret_cast<const char*>(bytes.data()), bytes.size(), kAnsiCodePage));

    // Cuts at the first terminator if there is one, so a multiple string yields only its first
    // entry. Ten bytes holding "abcd" and its terminator are five units, of which four remain. An
    // odd last byte is dropped by the division.
    const std::wstring_view units(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    return String(units.substr(0, units.find(L'\0')));
}

String RegKey::ReadString(const String& name, const String& fallback) const
{
    return ReadOr(fallback, [&] { return ReadString(name); });
}

std::uint32_t RegKey::ReadDword(const String& name) const
{
    std::uint32_t number = 0;
    auto bytes = Read(name, REG_DWORD).bytes;
    // Fixes the size before the copy: a stored value that is too short is filled with zero bytes,
    // and a longer one is cut. The bytes 34 12 read as 0x1234.
    bytes.resize(sizeof number);
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
}

std::uint32_t RegKey::ReadDword(const String& name, std::uint32_t fallback) const
{
    return ReadOr(fallback, [&] { return ReadDword(name); });
}

AutoBuffer RegKey::ReadBinary(const String& name) const
{
    const auto bytes = Read(name, REG_BINARY).bytes;
    return {bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

// Reads the whole value to learn its type. Types without a case throw, even those that ReadString
// accepts, such as REG_EXPAND_SZ.
RegKey::ValueType RegKey::GetValueType(const String& name) const
{
    switch (Read(name).type)
    {
    case REG_SZ:
        return eText;
    case REG_DWORD:
        return eNumber;
    case REG_BINARY:
        return eBytes;
    default:
        Throw(exception::InvalidOperation());
    }
}

void RegKey::WriteString(const String& name, const String& text)
{
    // The registry counts bytes and expects the terminator among them: "ab" is stored as 6 bytes.
    Write(name, REG_SZ, text.c_str(), (text.length() + 1) * sizeof(wchar_t));
}

void RegKey::WriteDword(const String& name, std::uint32_t number)
{
    Write(name, REG_DWORD, &number, sizeof number);
}

void RegKey::WriteBinary(const String& name, const void* bytes, std::uint32_t count)
{
    Write(name, REG_BINARY, bytes, count);
}

void RegKey::DeleteValue(const String& name)
{
    Check(RegDeleteValueW(m_key.get(), name.c_str()));
}

// The system refuses to delete a key that still has subkeys, so those must be deleted first.
void RegKey::DeleteKey(const String& name)
{
    Check(RegDeleteKeyW(m_key.get(), name.c_str()));
}

std::vector<String> RegKey::EnumerateSubkeys() const
{
    constexpr DWORD kLongestKeyName = 255;
    std::vector<String> names;
    for (DWORD index = 0;; ++index)
    {
        wchar_t name[kLongestKeyName + 1];
        // Set anew for each key, because the call replaces the capacity with the length of the
        // name it found.
        DWORD length = std::size(name);
        const LSTATUS result = RegEnumKeyExW(m_key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        // Running out of keys is the normal end, so it is tested before Check would throw for it.
        if (result == ERROR_NO_MORE_ITEMS)
            return names;
        Check(result);
        names.emplace_back(name, length);
    }
}

void RegKey::Open(HKEY parent, const String& path, bool readOnly, bool create)
{
    // Creating also opens a key that already exists; without it a missing key throws.
    if (create)
        Check(RegCreateKeyExW(parent, path.c_str(), 0, nullptr, 0, kWriteAccess, nullptr, m_key.put(), nullptr));
    else
        Check(RegOpenKeyExW(parent, path.c_str(), 0, readOnly ? kReadAccess : kWriteAccess, m_key.put()));
}

RegKey::Value RegKey::Read(const String& name) const
{
    // Repeats while the buffer is too small, since the value may grow between two calls.
    Value value{};
    // Large enough to read a short value in one call. For one of 300 bytes the first call fails
    // and sets the size to 300, and the second reads it.
    DWORD size = 256;
    LSTATUS result = ERROR_MORE_DATA;
    while (result == ERROR_MORE_DATA)
    {
        value.bytes.resize(size);
        result = RegQueryValueExW(m_key.get(), name.c_str(), nullptr, &value.type, value.bytes.data(), &size);
    }
    Check(result);
    // Drops the unused rest, so that the vector's size is the length of the value, on which the
    // typed readers rely.
    value.bytes.resize(size);
    return value;
}

RegKey::Value RegKey::Read(const String& name, DWORD requiredType) const
{
    Value value = Read(name);
    if (value.type != requiredType)
        Throw(exception::InvalidOperation());
    return value;
}

void RegKey::Write(const String& name, DWORD type, const void* bytes, std::uint32_t count)
{
    Check(RegSetValueExW(m_key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(bytes), count));
}

} // namespace hv::qar::osdep
