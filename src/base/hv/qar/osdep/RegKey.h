#pragma once

#include "base/UniqueHandle.h"
#include "base/hv/qar/AutoBuffer.h"
#include "base/hv/qar/StringBase.h"

#include <cstdint>
#include <vector>

namespace hv::qar::osdep
{

/// An open registry key of this machine or another. A failing call throws `WinError`, a value of the wrong type
/// `InvalidOperation`; the readers that take a fallback return it instead.
class RegKey
{
public:
    enum Root
    {
        eCurrentUser = 0,
        eLocalMachine = 1,
        eClassesRoot = 2,
        eUsers = 3,
    };

    enum ValueType
    {
        eText = 0,
        eNumber = 1,
        eBytes = 2,
    };

    /// Opens `prefix` + `subkey`. A null prefix is "Software\Halvern\", a null machine this one. A key opened with
    /// `create` is writable in any case.
    RegKey(Root root, const String& subkey, bool readOnly, bool create, const wchar_t* prefix = nullptr,
           const wchar_t* machine = nullptr);
    RegKey(const RegKey& parent, const String& subkey, bool readOnly, bool create);

    /// Takes a value of any type; the bytes of one that is no text are read as ANSI text.
    String ReadString(const String& name) const;
    String ReadString(const String& name, const String& fallback) const;
    std::uint32_t ReadDword(const String& name) const;
    std::uint32_t ReadDword(const String& name, std::uint32_t fallback) const;
    AutoBuffer ReadBinary(const String& name) const;
    ValueType GetValueType(const String& name) const;

    void WriteString(const String& name, const String& text);
    void WriteDword(const String& name, std::uint32_t number);
    void WriteBinary(const String& name, const void* bytes, std::uint32_t count);

    void DeleteValue(const String& name);
    void DeleteKey(const String& name);
    std::vector<String> EnumerateSubkeys() const;

private:
    /// The connection to another machine's registry, and the network connection that this leaves behind.
    class Connection
    {
    public:
        ~Connection();
        HKEY Open(const wchar_t* machine, HKEY root);

    private:
        String m_machine;
        UniqueRegistryKey m_root;
    };

    struct Value
    {
        DWORD type;
        std::vector<std::uint8_t> bytes;
    };

    void Open(HKEY parent, const String& path, bool readOnly, bool create);
    Value Read(const String& name) const;
    Value Read(const String& name, DWORD requiredType) const;
    void Write(const String& name, DWORD type, const void* bytes, std::uint32_t count);

    // Closed after the key.
    Connection m_connection;
    UniqueRegistryKey m_key;
};

} // namespace hv::qar::osdep
