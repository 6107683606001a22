#include "Environment.h"
#include "Ids.h"
#include "ScriptEntry.h"
#include "base/CompilerRuntime.h"
#include "base/Guard.h"
#include "base/hv/orv/Exception.h"
#include "store/InstanceList.h"

#include <runtime/EntryPoints.h>
#include <winkit/OleControlModule.h>

#include <exception>

using namespace hv::orv;
using namespace orvcore;

namespace
{

const ComClass kRuntimeClass{CLSID_ORVRuntime, L"ORV.Runtime.1", IDS_RUNTIME_CLASS, &CreateInstance<ScriptEntry>};

/// The library's reference to itself. An object cannot give it up in its last `Release`, which would return into
/// unmapped code; that is done only in calls whose caller holds a reference of its own.
HMODULE g_self = nullptr;

void StayLoaded() noexcept
{
    if (g_self)
        return;
    PinCompilerRuntime();
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const wchar_t*>(&g_self), &g_self);
}

/// False while the library is needed: by an object, or by an exception under way, whose type it may describe.
bool AllowUnloading() noexcept
{
    if (ModuleLock::Count() > 0 || std::uncaught_exceptions() > 0 || std::current_exception())
        return false;
    if (g_self)
        FreeLibrary(std::exchange(g_self, nullptr));
    return true;
}

template <class Class>
Class* HandOut()
{
    StayLoaded();
    return MakeObject<Class>().detach();
}

class RuntimeModule final : public COleControlModule
{
public:
    RuntimeModule() : COleControlModule({&kRuntimeClass}) {}

    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept override
    {
        StayLoaded();
        return COleControlModule::GetClassObject(clsid, iid, object);
    }

    HRESULT CanUnloadNow() const noexcept override { return AllowUnloading() ? S_OK : S_FALSE; }
};

RuntimeModule g_module;

} // namespace

extern "C" int Init() noexcept
{
    StayLoaded();
    return 1;
}

extern "C" void Cleanup() noexcept
{
    AllowUnloading();
}

extern "C" IRuntimeEnvironment* orvGetEnvironment(int kind, const String* name, std::uint32_t version,
                                                  int* error) noexcept
{
    return GuardStatus(error, [&] {
        if ((kind != eEnvironmentStandard && kind != eEnvironmentExport) || (name && !name->empty()))
            ThrowException(L"there is no such environment", eStatusInvalidArgument);
        if (version > kRuntimeVersion)
            ThrowException(L"the runtime is older than the version asked for", eStatusFailed);
        return HandOut<Environment>();
    });
}

extern "C" IRuntimeContainer* orvCreateContainer(int* error) noexcept
{
    return GuardStatus(error, &HandOut<InstanceList>);
}

extern "C" IInstanceList* orvCreateInstList(int* error) noexcept
{
    return GuardStatus(error, &HandOut<InstanceList>);
}
