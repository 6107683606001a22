#pragma once

#include "base/com/RefCounted.h"

#include <span>

/// What sets a control apart from other classes, in the registry and towards its container.
struct ControlTraits
{
    static constexpr DWORD kUsualMiscStatus = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST |
                                              OLEMISC_INSIDEOUT | OLEMISC_CANTLINKINSIDE | OLEMISC_RECOMPOSEONRESIZE;

    /// The dispatch interface of its events.
    IID events = {};
    std::span<const CLSID> propertyPages = {};
    /// A bitmap resource.
    UINT toolboxBitmap = 0;
    DWORD miscStatus = kUsualMiscStatus;
};

/// A class that a library offers to COM: a control, a property page or a plain object, all apartment-threaded.
struct ComClass
{
    CLSID clsid;
    const wchar_t* progId;
    /// The entry of the string table that names the class to users.
    UINT name;
    /// Usually `&CreateInstance<CSomething>`.
    ComPtr<IUnknown> (*create)();
    /// Null for anything but a control.
    const ControlTraits* control = nullptr;
};

template <class Class>
ComPtr<IUnknown> CreateInstance()
{
    return Query<IUnknown>(MakeObject<Class>());
}

/// The class factory of a `ComClass`, which must outlive it.
class COleObjectFactory final : public ComObject<IClassFactory>
{
public:
    explicit COleObjectFactory(const ComClass& comClass) noexcept : m_class(comClass) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) noexcept override;

    /// Enters the class, as served by this library, in the registry, or removes it. False when that failed.
    [[nodiscard]] static bool UpdateRegistry(const ComClass& comClass, bool enter) noexcept;

private:
    const ComClass& m_class;
};
