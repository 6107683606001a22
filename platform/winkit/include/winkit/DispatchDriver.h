#pragma once

#include <winkit/DispatchArgument.h>

#include <initializer_list>
#include <vector>

/// What a late-bound call came to.
struct DispatchResult
{
    /// The result of `Invoke`; `DISP_E_EXCEPTION` when the object raised an exception.
    HRESULT status = S_OK;
    Variant value;

    // The exception, if there was one; it has either a code or an error.
    WORD code = 0;
    HRESULT error = S_OK;
    String description;
    DWORD helpContext = 0;

    bool Succeeded() const noexcept { return SUCCEEDED(status); }

    // The value, converted; zero, false, empty or null when the call failed or the value does not convert.
    long ToLong() const noexcept;
    bool ToBool() const noexcept;
    String ToText() const;
    ComPtr<IDispatch> ToObject() const noexcept;
};

/// Calls another object through `IDispatch`. Failures are results, not exceptions; without an object every call
/// answers `E_POINTER`.
class DispatchDriver
{
public:
    using Arguments = std::initializer_list<DispatchArgument>;

    /// A member, by identifier or by name.
    struct Member
    {
        Member(DISPID dispatchId) noexcept : id(dispatchId) {}
        Member(int dispatchId) noexcept : id(dispatchId) {}
        Member(const wchar_t* memberName) noexcept : name(memberName) {}

        DISPID id = DISPID_UNKNOWN;
        const wchar_t* name = nullptr;
    };

    DispatchDriver() noexcept = default;
    explicit DispatchDriver(IUnknown* object) noexcept : m_object(Query<IDispatch>(object)) {}
    /// Calls this very interface: an object may have several, of which `QueryInterface` gives the default one.
    explicit DispatchDriver(ComPtr<IDispatch> object) noexcept : m_object(std::move(object)) {}

    template <class T>
    explicit DispatchDriver(const ComPtr<T>& object) noexcept : m_object(Query<IDispatch>(object))
    {
    }

    IDispatch* get() const noexcept { return m_object.get(); }
    explicit operator bool() const noexcept { return static_cast<bool>(m_object); }

    template <class... Values>
    DispatchResult Call(Member method, const Values&... arguments) const
    {
        return Invoke(method, DISPATCH_METHOD, {DispatchArgument(arguments)...});
    }

    template <class... Values>
    DispatchResult Get(Member property, const Values&... indices) const
    {
        return Invoke(property, DISPATCH_PROPERTYGET, {DispatchArgument(indices)...});
    }

    /// The new value comes last.
    template <class... Values>
    DispatchResult Put(Member property, const Values&... indicesAndValue) const
    {
        return Invoke(property, DISPATCH_PROPERTYPUT, {DispatchArgument(indicesAndValue)...});
    }

    DispatchResult Invoke(Member member, WORD flags, Arguments arguments) const;

private:
    ComPtr<IDispatch> m_object;
};

/// The arguments of a late-bound call that we receive, in the order in which the member declares them. One that is
/// missing or does not convert reads as zero, false, empty or null.
class DispatchArguments
{
public:
    explicit DispatchArguments(const DISPPARAMS& parameters) noexcept : m_parameters(parameters) {}

    unsigned GetCount() const noexcept { return m_parameters.cArgs; }

    /// As it was passed, which may be by reference.
    const VARIANT& operator[](unsigned index) const noexcept;

    long ToLong(unsigned index) const noexcept;
    bool ToBool(unsigned index) const noexcept;
    String ToText(unsigned index) const;
    ComPtr<IUnknown> ToObject(unsigned index) const noexcept;

    /// Answers through an argument that was passed by reference; false when it was not, or `value` does not fit.
    bool Set(unsigned index, const DispatchArgument& value) const noexcept;

private:
    const DISPPARAMS& m_parameters;
};
