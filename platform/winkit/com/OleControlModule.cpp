#include <winkit/OleControlModule.h>

#include "TypeLibrary.h"

#include "base/Guard.h"

#include <winkit/Resources.h>

HRESULT COleControlModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    for (const ComClass* comClass : m_classes)
    {
        if (comClass->clsid == clsid)
            return GuardHResult([&] { return MakeObject<COleObjectFactory>(*comClass)->QueryInterface(iid, object); });
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT COleControlModule::CanUnloadNow() const noexcept
{
    return ModuleLock::Count() == 0 ? S_OK : S_FALSE;
}

HRESULT COleControlModule::RegisterServer() const noexcept
{
    const auto registerTypeLibrary = [] {
        const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
        return library ? RegisterTypeLib(library.get(), ModulePath().begin(), nullptr) : TYPE_E_CANTLOADLIBRARY;
    };
    const bool hasTypeLibrary = !ResourceBytes(MAKEINTRESOURCEW(1), L"TYPELIB").empty();
    if (hasTypeLibrary && FAILED(GuardHResult(registerTypeLibrary)))
        return SELFREG_E_TYPELIB;
    return UpdateRegistryAll(true);
}

HRESULT COleControlModule::UnregisterServer() const noexcept
{
    return UpdateRegistryAll(false);
}

HRESULT COleControlModule::UpdateRegistryAll(bool enter) const noexcept
{
    HRESULT result = S_OK;
    for (const ComClass* comClass : m_classes)
    {
        if (!COleObjectFactory::UpdateRegistry(*comClass, enter))
            result = SELFREG_E_CLASS;
    }
    return result;
}
