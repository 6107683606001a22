#pragma once

#include "base/UniqueHandle.h"
#include "base/hv/qar/StringBase.h"

#include <string>

/// While it lives, this process sees an empty key of its own in place of a predefined one, such as HKEY_LOCAL_MACHINE.
class ScratchRegistry
{
public:
    explicit ScratchRegistry(HKEY predefined);
    ScratchRegistry(const ScratchRegistry&) = delete;
    ~ScratchRegistry();

private:
    HKEY m_predefined;
    String m_path;
};

/// A text value, or "(none)"; a null name stands for the key's default value.
std::wstring RegistryText(HKEY root, const String& key, const wchar_t* name = nullptr);
void SetRegistryText(HKEY root, const String& key, const wchar_t* name, const String& text, DWORD type = REG_SZ);
