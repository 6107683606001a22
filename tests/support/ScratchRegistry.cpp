/*
 * Maps a predefined key to a fresh key under HKEY_CURRENT_USER and removes it afterwards. The
 * process ID and the key's value in the path keep parallel runs and different predefined keys
 * apart.
 */
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

ScratchRegistry::ScratchRegistry(HKEY predefined)
    : m_predefined(predefined), m_path(FormatString(L"Software\\Scratch%lu-%p", GetCurrentProcessId(), predefined))
{
    UniqueRegistryKey key;
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, m_path.c_str(), key.put()), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(m_predefined, key.get()), ERROR_SUCCESS);
}

ScratchRegistry::~ScratchRegistry()
{
    // The override ends first, so that the deletion works on the real HKEY_CURRENT_USER even when
    // that was the key replaced.
    RegOverridePredefKey(m_predefined, nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
}

std::wstring RegistryText(HKEY root, const String& key, const wchar_t* name)
{
    wchar_t text[1024];
    DWORD size = sizeof(text);
    // A value that is missing, is no text or does not fit into 1024 units with its null reads as
    // "(none)".
    return RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) == ERROR_SUCCESS ? text
                                                                                                       : L"(none)";
}

void SetRegistryText(HKEY root, const String& key, const wchar_t* name, const String& text, DWORD type)
{
    const auto size = static_cast<DWORD>((text.length() + 1) * sizeof(wchar_t));
    EXPECT_EQ(RegSetKeyValueW(root, key.c_str(), name, type, text.c_str(), size), ERROR_SUCCESS);
}
