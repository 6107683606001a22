#pragma once

#include "base/Guard.h"
#include "base/com/RefCounted.h"

#include <winkit/DispatchTable.h>

/// The three methods of `IUnknown` without the interface itself, so that an automation object has exactly one
/// `IUnknown` base (that of its dual interface) and converts to it without a cast.
struct UnknownMethods
{
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() noexcept = 0;
    virtual ULONG STDMETHODCALLTYPE Release() noexcept = 0;

protected:
    ~UnknownMethods() = default;
};

/// An automation object: reference count, interface lookup, and late binding from a table. `DualObject` gives it its
/// interface. Make one with `MakeObject`; its library stays loaded while it lives.
class CCmdTarget : public RefCounted<UnknownMethods>
{
public:
    ~CCmdTarget() override = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;
    ULONG STDMETHODCALLTYPE AddRef() noexcept override;
    ULONG STDMETHODCALLTYPE Release() noexcept override;

    /// The dual interface, which is also the object's identity; without a new reference.
    virtual IDispatch* GetIDispatch() noexcept = 0;

    /// What late-bound callers see of the object; empty here.
    virtual const DispatchTable& GetDispatchTable() const;

protected:
    CCmdTarget() = default;

    /// A sub-object, which `owner` keeps as a plain member. References to it count as references to the owner, so a
    /// host that holds only the sub-object keeps both alive.
    explicit CCmdTarget(CCmdTarget* owner) noexcept : m_owner(owner) {}

    /// The pointer that answers `iid`, without a new reference, or null. Override it to add an interface, such as a
    /// base of the dual interface or the object behind a wrapper, and pass everything else on to the base class.
    virtual IUnknown* FindInterface(REFIID iid) noexcept;

    virtual const IID& GetDispatchIID() const noexcept = 0;

    HRESULT DispatchTypeInfoCount(UINT* count) noexcept;
    HRESULT DispatchTypeInfo(UINT index, ITypeInfo** typeInfo) noexcept;
    HRESULT DispatchIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) noexcept;
    HRESULT DispatchInvoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                           EXCEPINFO* exception, UINT* badArgument) noexcept;

private:
    CCmdTarget* m_owner = nullptr;
};

/// Gives `Base` (a `CCmdTarget` or a class derived from it, such as `COleControl`) the dual interface `Dual`:
///
///     class CMenuPointIntEx : public DualObject<IMenuPoint>
///     {
///     public:
///         HRESULT STDMETHODCALLTYPE get_Text(BSTR* text) noexcept override;
///         const DispatchTable& GetDispatchTable() const override;
///     };
///
/// Where dual interfaces derive from each other, make the class that implements the base interface a template over
/// the most derived one, and let its `FindInterface` answer the base's identifier with `GetIDispatch()`. Its table can
/// name the interface's members (`&IBase::get_Name`), so that one table serves every instance of the template.
template <class Dual, class Base = CCmdTarget>
class DualObject : public Base, public Dual
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept final
    {
        return CCmdTarget::QueryInterface(iid, object);
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept final { return CCmdTarget::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() noexcept final { return CCmdTarget::Release(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept final
    {
        return this->DispatchTypeInfoCount(count);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) noexcept final
    {
        return this->DispatchTypeInfo(index, typeInfo);
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) noexcept final
    {
        return this->DispatchIDsOfNames(iid, names, count, ids);
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept final
    {
        return this->DispatchInvoke(id, iid, locale, flags, parameters, result, exception, badArgument);
    }

    IDispatch* GetIDispatch() noexcept final { return static_cast<Dual*>(this); }

protected:
    template <class... Arguments>
    explicit DualObject(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...)
    {
    }

    const IID& GetDispatchIID() const noexcept final { return __uuidof(Dual); }
};
