/*
 * Reduces a value once to a kind with a number or a text, so that comparisons in a sort need no
 * conversions.
 */
#include "proplist/ValueSortKey.h"

#include "base/com/ComPtr.h"

#include <porvctl.h>

#include <cmath>
#include <optional>

namespace
{

std::optional<double> AsNumber(Variant& value)
{
    // VariantChangeType refuses VT_NULL, though it turns VT_EMPTY into 0, so null is handled by
    // itself.
    if (value.vt == VT_NULL)
        return 0;
    if (value.vt == VT_DISPATCH)
    {
        // A time sorts by its DATE, a count of days: noon on 1 January 1900 is 2.5. Other objects
        // get no number.
        const ComPtr<IOrvTimeDisp> time = Query<IOrvTimeDisp>(value.pdispVal);
        DATE date = 0;
        return time && SUCCEEDED(time->get_VariantDate(&date)) ? std::optional(date) : std::nullopt;
    }
    // NaN is kept out because it compares false with every number, which would break the ordering.
    if (FAILED(VariantChangeType(&value, &value, 0, VT_R8)) || std::isnan(value.dblVal))
        return std::nullopt;
    return value.dblVal;
}

} // namespace

ValueSortKey::ValueSortKey(Variant value)
{
    // Follows a by-reference value to what it refers to; on failure the key stays unordered.
    if (FAILED(VariantCopyInd(&value, &value)))
        return;

    if (value.vt == VT_BSTR)
    {
        m_kind = Kind::Text;
        m_text = std::move(value);
    }
    else if (const std::optional<double> number = AsNumber(value))
    {
        m_kind = Kind::Number;
        m_number = *number;
    }
}

bool ValueSortKey::operator<(const ValueSortKey& other) const
{
    // The order of the enumerators decides between kinds. Two unordered keys both hold the number
    // 0, so they count as equal.
    if (m_kind != other.m_kind)
        return m_kind < other.m_kind;
    if (m_kind != Kind::Text)
        return m_number < other.m_number;
    return VarBstrCmp(m_text.bstrVal, other.m_text.bstrVal, LOCALE_USER_DEFAULT, NORM_IGNORECASE) == VARCMP_LT;
}
