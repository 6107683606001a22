#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <new>
#include <string_view>
#include <utility>

/// The text of a `BSTR` that someone else owns; null is the empty text.
inline String BstrToString(BSTR text)
{
    return String(text ? text : L"", SysStringLen(text));
}

/// Owns a `BSTR`.
class Bstr
{
public:
    Bstr() noexcept = default;
    explicit Bstr(std::wstring_view text) : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (!m_text)
            throw std::bad_alloc();
    }
    Bstr(Bstr&& other) noexcept : m_text(other.detach()) {}
    ~Bstr() { SysFreeString(m_text); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }

    BSTR get() const noexcept { return m_text; }
    std::wstring_view view() const noexcept { return {m_text ? m_text : L"", SysStringLen(m_text)}; }
    String ToString() const { return BstrToString(m_text); }
    [[nodiscard]] BSTR detach() noexcept { return std::exchange(m_text, nullptr); }

    /// Frees the text and gives its address, for an out parameter.
    BSTR* put() noexcept
    {
        SysFreeString(detach());
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};
