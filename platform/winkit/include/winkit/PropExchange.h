#pragma once

#include "base/com/ComPtr.h"
#include "base/com/Variant.h"

/// Moves a control's persistent properties to or from where its container keeps them. A property that was not stored,
/// or cannot be read, loads as its `fallback`; so does every property of a new control.
///
/// A stream or storage keeps properties of the same name apart and gives them back in their order. A container's
/// property bag usually keeps only one of them.
class CPropExchange
{
public:
    enum class Direction
    {
        Load,
        Save,
    };

    /// Loading without a bag gives the defaults.
    CPropExchange(Direction direction, IPropertyBag* bag) noexcept : m_direction(direction), m_bag(bag) {}

    bool IsLoading() const noexcept { return m_direction == Direction::Load; }

    /// Saves `current`; returns the version that the properties being exchanged are in.
    DWORD ExchangeVersion(DWORD current);

    void Exchange(const wchar_t* name, bool& value, bool fallback);
    void Exchange(const wchar_t* name, long& value, long fallback);
    void Exchange(const wchar_t* name, unsigned long& value, unsigned long fallback);
    void Exchange(const wchar_t* name, String& value, const String& fallback);

private:
    /// When loading: the stored value in the type of `value`, or `fallback`.
    Variant Transfer(const wchar_t* name, Variant value, Variant fallback);

    Direction m_direction;
    ComPtr<IPropertyBag> m_bag;
};
