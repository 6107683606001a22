/*
 * Loads porvctl.ocx from the test program's folder and calls its exports by name, as a host would.
 * The fixture holds the library for the length of a test, and the tests check its start-up count,
 * its hold on OLE, its registration and its string resources.
 */
#include "base/UniqueHandle.h"
#include "base/com/ComPtr.h"
#include "main/Paths.h"
#include "support/Exports.h"
#include "support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

class ComServer : public testing::Test
{
protected:
    template <class Function>
    Function* Export(const char* name) const
    {
        return FindExport<Function>(m_module.get(), name);
    }

    UniqueLibrary m_module{LoadLibraryW(BinPath(L"porvctl.ocx").c_str())};
};

TEST_F(ComServer, InitAndCleanupShareTheirCountUnderBothNames)
{
    // The first call promises only a nonzero result; later ones return the count before the call,
    // 1 and then 2. Two cleanups take the count from 3 to 1, so the next call gives 1 again, and
    // the last two bring it to 0.
    EXPECT_NE(Export<int()>("Init")(), 0);
    EXPECT_EQ(Export<int()>("porvInit")(), 1);
    EXPECT_EQ(Export<int()>("Init")(), 2);
    Export<void()>("Cleanup")();
    Export<void()>("porvCleanup")();
    EXPECT_EQ(Export<int()>("porvInit")(), 1);
    Export<void()>("Cleanup")();
    Export<void()>("Cleanup")();
}

TEST_F(ComServer, StartsOleForAHostThatHasNotAndEndsItBeforeUnloading)
{
    // Apartments belong to threads, and the test program has already started OLE on its main
    // thread, so a new one is needed.
    std::thread([&] {
        const auto hasApartment = [] {
            APTTYPE type{};
            APTTYPEQUALIFIER qualifier{};
            return CoGetApartmentType(&type, &qualifier) == S_OK && type != APTTYPE_MTA;
        };
        ComPtr<IClassFactory> factory;
        const auto getClassObject = Export<HRESULT WINAPI(REFCLSID, REFIID, void**)>("DllGetClassObject");
        // The class is unknown, but even a failed request must have started OLE on this thread.
        EXPECT_EQ(getClassObject(CLSID_NULL, IID_IClassFactory, factory.put_void()), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_TRUE(hasApartment());
        EXPECT_EQ(Export<HRESULT WINAPI()>("DllCanUnloadNow")(), S_OK);
        EXPECT_FALSE(hasApartment());
    }).join();
}

TEST_F(ComServer, TheTypeLibraryIsRegisteredAndStays)
{
    const ScratchRegistry classes(HKEY_CLASSES_ROOT);
    const wchar_t key[] = L"TypeLib\\{B97FC714-4F9E-4596-9200-08955EBA7FF8}\\1.0";
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key), L"(none)");
    EXPECT_EQ(Export<HRESULT WINAPI()>("DllRegisterServer")(), S_OK);
    EXPECT_EQ(Export<HRESULT WINAPI()>("DllUnregisterServer")(), S_OK);
    // Unregistering succeeds and yet leaves the type library's key in place.
    EXPECT_NE(RegistryText(HKEY_CLASSES_ROOT, key), L"(none)");
}

TEST_F(ComServer, StoresItsMessagesAsTheyAreWritten)
{
    const struct
    {
        UINT id;
        std::wstring_view text;
    } messages[] = {
        {207, L"Es ist nicht genug Speicherbereich für die Anwendung vorhanden."},
        {228, L"One or more of the DirectAccessChannels have been added to a ChannelGroup.  Do not call RemoveAll on "
              L"the collection."},
    };
    for (const auto& [id, text] : messages)
    {
        const wchar_t* stored = nullptr;
        // A buffer size of 0 makes LoadStringW store a pointer to the resource itself. That text
        // need not end in a null, so the returned length bounds it.
        const int length = LoadStringW(m_module.get(), id, reinterpret_cast<wchar_t*>(&stored), 0);
        EXPECT_EQ(std::wstring_view(stored, length), text) << id;
    }
}

} // namespace
