// The functions that COM looks for in an in-process server. A library that links them has a `COleControlModule` as its
// application object, and lists them in its .def file.

#include <winkit/OleControlModule.h>

namespace
{

const COleControlModule& Module() noexcept
{
    return static_cast<const COleControlModule&>(GetApp());
}

} // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return Module().GetClassObject(clsid, iid, object);
}

STDAPI DllCanUnloadNow()
{
    return Module().CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    return Module().RegisterServer();
}

STDAPI DllUnregisterServer()
{
    return Module().UnregisterServer();
}
