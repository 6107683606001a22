#include "RuntimeAccess.h"

#include "base/com/HResult.h"

#include <runtime/ScriptEntry.h>

ComPtr<IRuntimeEnvironment> OpenEnvironment()
{
    ComPtr<IORVRuntime> runtime;
    ThrowIfFailed(
        CoCreateInstance(CLSID_ORVRuntime, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IORVRuntime), runtime.put_void()));

    ComPtr<IDispatch> object;
    ThrowIfFailed(runtime->get_Environment(object.put()));

    ComPtr<IRuntimeEnvironment> environment;
    ThrowIfFailed(object->QueryInterface(__uuidof(IRuntimeEnvironment), environment.put_void()));
    return environment;
}
