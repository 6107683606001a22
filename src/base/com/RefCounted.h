#pragma once

#include "base/com/ComPtr.h"
#include "base/com/ModuleLock.h"

#include <atomic>

/// The reference count of an object that implements `Interfaces` and is handed around as a plain interface pointer:
/// it answers no `QueryInterface`. Make one with `MakeObject`.
template <class... Interfaces>
class RefCounted : public Interfaces...
{
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) noexcept override
    {
        if (object)
            *object = nullptr;
        return E_NOTIMPL;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++m_references; }

    ULONG STDMETHODCALLTYPE Release() noexcept override
    {
        const ULONG remaining = --m_references;
        if (remaining == 0)
        {
            // A destructor may take and drop references to its own object.
            m_references = 1;
            OnFinalRelease();
            delete this;
        }
        return remaining;
    }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

    /// The last moment at which the object is still whole, for clean-up that calls virtual functions.
    virtual void OnFinalRelease() noexcept {}

private:
    std::atomic<ULONG> m_references = 1;
    ModuleLock m_moduleLock;
};

/// A `RefCounted` that answers `IUnknown` and each of its interfaces. Override `FindInterface` to answer their bases.
template <class First, class... Rest>
class ComObject : public RefCounted<First, Rest...>
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = FindInterface(iid);
        if (!*object)
            return E_NOINTERFACE;
        this->AddRef();
        return S_OK;
    }

protected:
    /// The interface pointer for `iid`, without a new reference, or null.
    virtual void* FindInterface(REFIID iid) noexcept
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(First))
            return static_cast<First*>(this);
        void* found = nullptr;
        ((found = iid == __uuidof(Rest) ? static_cast<Rest*>(this) : found), ...);
        return found;
    }
};
