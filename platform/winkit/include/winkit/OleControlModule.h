#pragma once

#include <winkit/ObjectFactory.h>
#include <winkit/WinApp.h>

#include <vector>

/// The application object of an in-process COM server: the bodies of the four entry points that the
/// target `winkit_server` gives it.
class COleControlModule : public CWinApp
{
public:
    /// The classes outlive the module.
    explicit COleControlModule(std::vector<const ComClass*> classes) noexcept : m_classes(std::move(classes)) {}

    virtual HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const noexcept;
    /// S_OK only while no object of the module is alive and no client has locked a factory.
    virtual HRESULT CanUnloadNow() const noexcept;

    /// Registers the embedded type library, if there is one, and then every class.
    virtual HRESULT RegisterServer() const noexcept;
    /// Removes the classes; the type library stays.
    HRESULT UnregisterServer() const noexcept;

private:
    HRESULT UpdateRegistryAll(bool enter) const noexcept;

    std::vector<const ComClass*> m_classes;
};
