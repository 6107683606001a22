#pragma once

#include "base/Win32.h"

#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

class CCmdTarget;

/// How a parameter of a member travels through `IDispatch::Invoke`.
struct DispatchParameter
{
    /// Carries `VT_BYREF` for a pointer to a value: a result, or an argument that the member may change.
    VARTYPE type;
    /// For an object: the interface that the member wants.
    const IID* iid = nullptr;
};

/// Deduces a `DispatchParameter` from a C++ parameter type. `VARIANT_BOOL` is `short` to the compiler; the table
/// tells them apart with `DispatchMember::AsBoolean`.
template <class T>
constexpr DispatchParameter DescribeParameter()
{
    using Pointee = std::remove_pointer_t<T>;
    if constexpr (std::is_same_v<T, BSTR>)
        return {VT_BSTR};
    else if constexpr (std::is_same_v<T, VARIANT>)
        return {VT_VARIANT};
    else if constexpr (std::is_same_v<T, double>)
        return {VT_R8};
    else if constexpr (std::is_same_v<T, short>)
        return {VT_I2};
    else if constexpr (std::is_same_v<T, unsigned long> || std::is_same_v<T, unsigned>)
        return {VT_UI4};
    else if constexpr (std::is_same_v<T, long> || std::is_same_v<T, int> || std::is_enum_v<T>)
        return {VT_I4};
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<IUnknown, Pointee>)
        return {std::is_base_of_v<IDispatch, Pointee> ? VT_DISPATCH : VT_UNKNOWN, &__uuidof(Pointee)};
    else
    {
        static_assert(std::is_pointer_v<T>, "This parameter type has no automation form");
        constexpr DispatchParameter value = DescribeParameter<Pointee>();
        return {static_cast<VARTYPE>(value.type | VT_BYREF), value.iid};
    }
}

/// A member function of any class and signature, callable with arguments that were converted at run time. Only the
/// final call is a template; everything that leads up to it works from the parameter descriptions.
class DispatchTarget
{
public:
    template <class Class, class... Parameters>
    DispatchTarget(HRESULT (STDMETHODCALLTYPE Class::*member)(Parameters...)) noexcept
    {
        Bind<Class, Parameters...>(member, std::index_sequence_for<Parameters...>());
    }

#ifndef _WIN64
    // Only the 32-bit target tells an ordinary member function from a COM method.
    template <class Class, class... Parameters>
    DispatchTarget(HRESULT (Class::*member)(Parameters...)) noexcept
    {
        Bind<Class, Parameters...>(member, std::index_sequence_for<Parameters...>());
    }
#endif

    std::span<const DispatchParameter> GetParameters() const noexcept
    {
        return m_parameters;
    }

    /// `values` holds one value of exactly the described type for each parameter.
    HRESULT Call(CCmdTarget& object, IDispatch& dual, const VARIANT* values) const
    {
        return m_call(m_member, object, dual, values);
    }

private:
    template <class T>
    static T Unpack(const VARIANT& value) noexcept
    {
        T unpacked;
        if constexpr (std::is_same_v<T, VARIANT>)
            unpacked = value;
        else
            std::memcpy(&unpacked, &value.llVal, sizeof(T));
        return unpacked;
    }

    template <class Class, class... Parameters, class Member, std::size_t... Index>
    void Bind(Member member, std::index_sequence<Index...>) noexcept
    {
        // The extra entry keeps the array from being empty.
        static constexpr DispatchParameter kParameters[] = {DescribeParameter<Parameters>()..., {VT_EMPTY}};
        m_parameters = {kParameters, sizeof...(Parameters)};

        static_assert(sizeof(member) <= sizeof(m_member));
        std::memcpy(m_member, &member, sizeof(member));

        m_call = [](const void* stored, [[maybe_unused]] CCmdTarget& object, [[maybe_unused]] IDispatch& dual,
                    [[maybe_unused]] const VARIANT* values) -> HRESULT {
            Member function;
            std::memcpy(&function, stored, sizeof(function));
            if constexpr (std::is_base_of_v<CCmdTarget, Class>)
                return (static_cast<Class&>(object).*function)(Unpack<Parameters>(values[Index])...);
            else
                return (static_cast<Class&>(dual).*function)(Unpack<Parameters>(values[Index])...);
        };
    }

    std::span<const DispatchParameter> m_parameters;
    HRESULT (*m_call)(const void* member, CCmdTarget& object, IDispatch& dual, const VARIANT* values);
    unsigned char m_member[2 * sizeof(void*)];
};
