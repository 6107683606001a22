#pragma once

#include "base/com/Variant.h"

/// Orders values of any mix of types: numbers and times first, then texts ignoring case, then whatever has no order.
/// A missing value counts as the number 0.
///
/// This is the order of `VarCmp` wherever that gives one. `VarCmp` itself cannot drive a sort, because the pairs that
/// it declines to compare would make equality intransitive.
class ValueSortKey
{
public:
    explicit ValueSortKey(Variant value);

    bool operator<(const ValueSortKey& other) const;

private:
    enum class Kind
    {
        Number,
        Text,
        Unordered,
    };

    Kind m_kind = Kind::Unordered;
    double m_number = 0;
    Variant m_text;
};
