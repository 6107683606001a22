#pragma once

#include "base/Win32.h"

#include <cstddef>
#include <type_traits>
#include <utility>

/// Owns one reference to anything that has `AddRef` and `Release`. Constructing from a plain pointer takes a new
/// reference; `Adopt` takes over the caller's.
template <class T>
class ComPtr
{
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    ComPtr(T* object) noexcept : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr& other) noexcept : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.detach()) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(ComPtr<U> other) noexcept : m_object(other.detach())
    {
    }

    ~ComPtr() { reset(); }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }
    bool operator==(const ComPtr& other) const noexcept = default;
    bool operator==(const T* other) const noexcept { return m_object == other; }

    /// The pointer is cleared first, so that a destructor that calls back finds it empty.
    void reset() noexcept
    {
        if (T* object = detach())
            object->Release();
    }

    [[nodiscard]] T* detach() noexcept { return std::exchange(m_object, nullptr); }

    /// Empties this pointer and gives its address, for an out parameter.
    T** put() noexcept
    {
        reset();
        return &m_object;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

private:
    T* m_object = nullptr;
};

/// Wraps a pointer whose reference the caller already owns.
template <class T>
ComPtr<T> Adopt(T* object) noexcept
{
    ComPtr<T> owner;
    *owner.put() = object;
    return owner;
}

/// Another interface of `object`; empty when the object is null or does not offer it.
template <class Interface, class T>
ComPtr<Interface> Query(T* object) noexcept
{
    void* result = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &result)))
        return nullptr;
    return Adopt(static_cast<Interface*>(result));
}

template <class Interface, class T>
ComPtr<Interface> Query(const ComPtr<T>& object) noexcept
{
    return Query<Interface>(object.get());
}

/// A new reference-counted object; such objects are born with one reference.
template <class T, class... Arguments>
ComPtr<T> MakeObject(Arguments&&... arguments)
{
    return Adopt(new T(std::forward<Arguments>(arguments)...));
}
