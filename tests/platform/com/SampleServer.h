/*
 * Loads the sample library with the fixture and calls its exported functions by name to register
 * it before each test and unregister it afterwards. The module handle is a member, so the library
 * stays loaded through TearDown.
 */
#pragma once

#include "base/UniqueHandle.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "platform/com/fixtures/SampleIds.h"
#include "support/AtlHost.h"
#include "support/Exports.h"
#include "support/LateBound.h"

#include <sample.h>

/// Has the sample server registered for the length of a test, which must leave none of its objects alive.
class SampleServer : public testing::Test
{
protected:
    static constexpr wchar_t kProgId[] = L"Test.SampleCtrl.1";
    static constexpr wchar_t kFile[] = L"test_control.dll";

    void SetUp() override { ASSERT_EQ(Call("DllRegisterServer"), S_OK); }

    void TearDown() override
    {
        EXPECT_TRUE(CanUnload());
        EXPECT_EQ(Call("DllUnregisterServer"), S_OK);

        // Unregistering the server leaves its type library registered, so that is removed here.
        // REGKIND_NONE loads the library without registering it again, and its own attributes
        // supply the identifier and version to remove.
        ComPtr<ITypeLib> library;
        TLIBATTR* attributes = nullptr;
        ASSERT_EQ(LoadTypeLibEx(BinPath(kFile).c_str(), REGKIND_NONE, library.put()), S_OK);
        ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
        UnRegisterTypeLib(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum, attributes->lcid,
                          attributes->syskind);
        library->ReleaseTLibAttr(attributes);
    }

    // Fits exports that take no arguments and return an HRESULT.
    HRESULT Call(const char* name) const { return FindExport<HRESULT WINAPI()>(m_library.get(), name)(); }
    bool CanUnload() const { return Call("DllCanUnloadNow") == S_OK; }

private:
    UniqueLibrary m_library{LoadLibraryW(BinPath(kFile).c_str())};
};
