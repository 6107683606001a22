#pragma once

#include "base/com/ComPtr.h"
#include "base/com/Variant.h"

#include <type_traits>

/// An argument of a late-bound call or event that we make. Its `VARIANT` type follows from its C++ type, and a pointer
/// to a number or a `Variant` is passed by reference.
class DispatchArgument
{
public:
    DispatchArgument(bool value) noexcept : m_value(value) {}
    DispatchArgument(short value) noexcept : m_value(value) {}
    DispatchArgument(int value) noexcept : m_value(value) {}
    DispatchArgument(long value) noexcept : m_value(value) {}
    DispatchArgument(unsigned long value) noexcept;
    DispatchArgument(unsigned value) noexcept : DispatchArgument(static_cast<unsigned long>(value)) {}
    DispatchArgument(double value) noexcept : m_value(value) {}
    DispatchArgument(const wchar_t* text) : m_value(text) {}
    DispatchArgument(const String& text) : m_value(text.view()) {}
    DispatchArgument(const VARIANT& value) : m_value(value) {}

    /// No object.
    DispatchArgument(std::nullptr_t) noexcept : m_value(static_cast<IDispatch*>(nullptr)) {}
    DispatchArgument(IDispatch* object) noexcept : m_value(object) {}
    DispatchArgument(IUnknown* object) noexcept : m_value(object) {}

    template <class T>
    DispatchArgument(const ComPtr<T>& object) noexcept : DispatchArgument(object.get())
    {
    }

    template <class Enum>
    requires std::is_enum_v<Enum> DispatchArgument(Enum value)
    noexcept : m_value(static_cast<long>(value)) {}

    DispatchArgument(long* variable) noexcept : DispatchArgument(VT_I4, variable) {}
    DispatchArgument(int* variable) noexcept : DispatchArgument(VT_I4, variable) {}
    DispatchArgument(unsigned long* variable) noexcept : DispatchArgument(VT_UI4, variable) {}
    DispatchArgument(VARIANT_BOOL* variable) noexcept : DispatchArgument(VT_BOOL, variable) {}
    DispatchArgument(VARIANT* variable) noexcept : DispatchArgument(VT_VARIANT, variable) {}

    /// Keeps any other pointer from becoming a Boolean.
    DispatchArgument(const void*) = delete;

    const VARIANT& GetValue() const noexcept { return m_value; }

private:
    DispatchArgument(VARTYPE type, void* variable) noexcept;

    Variant m_value;
};
