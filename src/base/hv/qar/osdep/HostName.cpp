/*
 * Finds the name of this machine by trying sources in turn: the configured name in the registry,
 * then Winsock, then the computer name, then a constant. Each reader returns false instead of
 * throwing when its source has no answer, which lets the callers fall through to the next.
 */
#include "base/hv/qar/osdep/HostName.h"

#include "base/hv/qar/Exception.h"
#include "base/hv/qar/osdep/RegKey.h"

#include <cstring>

namespace hv::qar::osdep
{

namespace
{

// The value is assigned only after the read succeeds, so a failure leaves the caller's string as
// it was.
bool ReadMachineSetting(const wchar_t* prefix, const String& key, const String& name, String& value)
{
    try
    {
        value = RegKey(RegKey::eLocalMachine, key, /*readOnly*/ true, /*create*/ false, prefix).ReadString(name);
        return true;
    }
    catch (const exception::Exception&)
    {
        return false;
    }
}

} // namespace

String FirstToken(const String& text)
{
    const String rest = text.Mid(text.find_first_not_of(L" \t"));
    return rest.substr(0, rest.find_first_of(L" \t"));
}

// Returns a pointer into the caller's buffer and overwrites the blank after the word; a text of
// blanks alone gives an empty word.
char* FirstToken(char* text) noexcept
{
    char* token = text + std::strspn(text, " \t");
    token[std::strcspn(token, " \t")] = '\0';
    return token;
}

bool ReadConfiguredMachineName(String& name)
{
    return ReadMachineSetting(nullptr, L"Tarsk", L"MachineName", name);
}

bool ReadSocketHostName(String& name)
{
    char buffer[MAX_PATH + 1];
    if (gethostname(buffer, sizeof buffer) != 0)
        return false;
    name = FirstToken(buffer);
    return true;
}

bool ReadComputerName(String& name)
{
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD length = std::size(buffer);
    if (!GetComputerNameW(buffer, &length))
        return false;
    name = FirstToken(String(buffer));
    return true;
}

String QualifyHostName(const String& name)
{
    String domain;
    // The dot test comes first and saves the registry read. The prefix is empty rather than null,
    // because null would select the default one. "web" becomes "web.corp.example" whether the
    // domain is stored as "corp.example" or ".corp.example".
    if (name.find(L'.') != String::npos ||
        !ReadMachineSetting(L"", L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters", L"DhcpDomain", domain))
        return name;
    return domain.view().starts_with(L'.') ? name + domain : name + L"." + domain;
}

bool GetLocalHostName(String& name, bool qualify)
{
    if (!ReadSocketHostName(name))
        return ReadComputerName(name);
    if (qualify)
        name = QualifyHostName(name);
    return true;
}

String GetMachineName(bool qualify)
{
    String name;
    if (ReadConfiguredMachineName(name))
        return qualify ? QualifyHostName(name) : name;
    return GetLocalHostName(name, qualify) ? name : kLocalHost;
}

} // namespace hv::qar::osdep
