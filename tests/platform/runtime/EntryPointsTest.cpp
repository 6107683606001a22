/*
 * Uses the runtime library from outside, by its exported functions and by the object that scripts
 * create. Session loads the library and brackets its use with Init and Cleanup; the tests then
 * check how long the library stays loaded, which environments it refuses and what a script
 * receives.
 */
#include "base/hv/qar/osdep/SharedLibrary.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "support/Status.h"
#include "support/Stores.h"

#include <runtime/Container.h>
#include <runtime/EntryPoints.h>
#include <winkit/DispatchDriver.h>

using namespace hv::orv;

namespace
{

/// Loads and unloads the runtime as the module does.
class Session
{
public:
    // The library member is constructed before this body and destroyed after the destructor's, so
    // both calls find the library loaded.
    Session() { Entry<InitEntry>("Init")(); }
    ~Session() { Entry<CleanupEntry>("Cleanup")(); }

    template <class Function>
    Function Entry(const char* name) const
    {
        // Nothing checks the cast: Function has to match the signature of the export.
        return reinterpret_cast<Function>(m_library.GetSymbol(name));
    }

    ComPtr<IInstanceList> CreateList() const
    {
        int error = 0;
        return Adopt(Entry<CreateInstListEntry>("orvCreateInstList")(&error));
    }

private:
    hv::qar::osdep::SharedLibrary m_library{BinPath(L"orvcore.dll")};
};

bool IsLoaded()
{
    // GetModuleHandleW does not add a reference, so asking does not keep the library loaded.
    return GetModuleHandleW(L"orvcore.dll") != nullptr;
}

TEST(RuntimeLifetime, StaysLoadedExactlyAsLongAsItIsNeeded)
{
    // The temporary session ends with this statement, Cleanup included. From then on only the list
    // keeps the library loaded.
    ComPtr<IInstanceList> list = Session().CreateList();
    ASSERT_TRUE(IsLoaded());
    EXPECT_EQ(list->Count(), 0);
    list.reset();

    // The exception outlives both the last object and the session.
    EXPECT_EQ(StatusOf([] { Session().CreateList()->Item(0); }), eStatusInvalidArgument);

    // The list and the session both end here, and nothing is left that needs the library.
    Session().CreateList();
    EXPECT_FALSE(IsLoaded());
}

TEST(RuntimeEntryPoints, RefuseEnvironmentsThatDoNotExist)
{
    const Session session;
    const auto statusFor = [&](int kind, const String& name, std::uint32_t version) {
        int error = 0;
        const auto environment =
            Adopt(session.Entry<GetEnvironmentEntry>("orvGetEnvironment")(kind, &name, version, &error));
        // An environment is returned exactly when the error is 0.
        EXPECT_EQ(error == 0, static_cast<bool>(environment));
        return error;
    };
    EXPECT_EQ(statusFor(eEnvironmentExport, L"", kRuntimeVersion), 0);
    EXPECT_EQ(statusFor(1, L"", kRuntimeVersion), eStatusInvalidArgument);
    EXPECT_EQ(statusFor(eEnvironmentStandard, L"other", kRuntimeVersion), eStatusInvalidArgument);
    // A version newer than the runtime's own fails with a different status than a bad argument.
    EXPECT_EQ(statusFor(eEnvironmentStandard, L"", kRuntimeVersion + 1), eStatusFailed);
}

TEST(RuntimeScriptEntry, HandsOutStoresAndTheEnvironment)
{
    CLSID classId;
    ComPtr<IDispatch> object;
    ASSERT_EQ(CLSIDFromProgID(L"ORV.Runtime.1", &classId), S_OK);
    ASSERT_EQ(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.put_void()), S_OK);
    const DispatchDriver runtime(object);

    const auto store =
        Query<IRuntimeStore>(runtime.Call(L"OpenStore", SourcePath(L"examples\\data\\sample.store")).ToObject());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetName(), L"Test bench archive");
    EXPECT_TRUE(Query<IRuntimeEnvironment>(runtime.Get(L"Environment").ToObject()));
    // The property can be read but not set.
    EXPECT_FALSE(runtime.Put(L"Environment", 1).Succeeded());

    const DispatchResult failure = runtime.Call(L"OpenStore", L"C:\\none.store");
    EXPECT_EQ(failure.status, DISP_E_EXCEPTION);
    // Only the start is compared, as the reason for the failure follows the colon.
    EXPECT_TRUE(failure.description.view().starts_with(L"Cannot open the store C:\\none.store: "));
}

} // namespace
