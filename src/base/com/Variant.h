#pragma once

#include "base/com/Bstr.h"
#include "base/com/HResult.h"

#include <utility>

/// Owns a `VARIANT`, and is one, so that it can be passed wherever a `VARIANT` is read.
class Variant : public VARIANT
{
public:
    Variant() noexcept : VARIANT{} {}
    explicit Variant(bool value) noexcept : Variant(VT_BOOL, {}) { boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
    explicit Variant(short value) noexcept : Variant(VT_I2, {}) { iVal = value; }
    explicit Variant(long value) noexcept : Variant(VT_I4, {}) { lVal = value; }
    explicit Variant(int value) noexcept : Variant(static_cast<long>(value)) {}
    explicit Variant(double value) noexcept : Variant(VT_R8, {}) { dblVal = value; }
    explicit Variant(std::wstring_view text) : Variant(VT_BSTR, {}) { bstrVal = Bstr(text).detach(); }
    explicit Variant(const wchar_t* text) : Variant(std::wstring_view(text ? text : L"")) {}
    explicit Variant(IDispatch* object) noexcept : Variant(VT_DISPATCH, {}) { pdispVal = Share(object); }
    explicit Variant(IUnknown* object) noexcept : Variant(VT_UNKNOWN, {}) { punkVal = Share(object); }
    /// Keeps any other pointer from becoming a boolean.
    explicit Variant(const volatile VARIANT*) = delete;
    explicit Variant(const char*) = delete;

    explicit Variant(const VARIANT& other) : Variant()
    {
        ThrowIfFailed(VariantCopy(this, const_cast<VARIANT*>(&other)));
    }
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.detach()) {}
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    [[nodiscard]] VARIANT detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

    /// Clears the value and gives its address, for an out parameter.
    VARIANT* put() noexcept
    {
        VariantClear(this);
        return this;
    }

private:
    struct Zeroed
    {
    };

    Variant(VARTYPE type, Zeroed) noexcept : VARIANT{} { vt = type; }

    template <class T>
    static T* Share(T* object) noexcept
    {
        if (object)
            object->AddRef();
        return object;
    }
};

/// The value that a script means when it passes a variable: follows references to other `VARIANT`s.
inline const VARIANT& Dereference(const VARIANT& value) noexcept
{
    return value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
}

/// A copy that holds the value itself where `value` only refers to it. A reference to nothing is E_INVALIDARG, which
/// the system's copy would not notice.
inline Variant WithoutReference(const VARIANT& value)
{
    if ((value.vt & VT_BYREF) && !value.byref)
        ThrowHResult(E_INVALIDARG);
    Variant plain;
    ThrowIfFailed(VariantCopyInd(plain.put(), const_cast<VARIANT*>(&value)));
    return plain;
}
