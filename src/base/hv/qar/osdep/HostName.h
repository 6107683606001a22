#pragma once

// The names of this machine. What the registry or the network cannot tell is no failure here.

#include "base/hv/qar/StringBase.h"

namespace hv::qar::osdep
{

/// The first word; blanks and tabs separate words.
String FirstToken(const String& text);
/// The same, cut out of `text` in place.
char* FirstToken(char* text) noexcept;

/// The name that the product's settings give this machine.
bool ReadConfiguredMachineName(String& name);
/// The name that Winsock knows; only while Winsock is started.
bool ReadSocketHostName(String& name);
bool ReadComputerName(String& name);

/// Adds the DHCP domain, if there is one, to a name without a dot.
String QualifyHostName(const String& name);
/// Winsock's name, else the computer name, which is never qualified.
bool GetLocalHostName(String& name, bool qualify);
/// The configured name, else the local host name, else "localhost".
String GetMachineName(bool qualify);

inline constexpr wchar_t kLocalHost[] = L"localhost";

} // namespace hv::qar::osdep
