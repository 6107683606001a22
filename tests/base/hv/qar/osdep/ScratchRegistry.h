#pragma once

#include "base/UniqueHandle.h"
#include "base/hv/qar/StringBase.h"

#include <gtest/gtest.h>

/// For the length of a test, this process sees an almost empty key as HKEY_LOCAL_MACHINE.
class ScratchRegistry : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, m_path.c_str(), m_key.put()), ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_key.get()), ERROR_SUCCESS);

        // Wine looks here for the computer's name.
        constexpr wchar_t kName[] = L"TESTBOX";
        RegSetKeyValueW(m_key.get(), LR"(System\CurrentControlSet\Control\ComputerName\ActiveComputerName)",
                        L"ComputerName", REG_SZ, kName, sizeof kName);
    }

    void TearDown() override
    {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    }

    const String m_path = FormatString(L"Software\\porv-test-%lu", GetCurrentProcessId());
    UniqueRegistryKey m_key;
};
