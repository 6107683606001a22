#pragma once

// Between the data cache's values and what the runtime's interfaces pass. Positions count from 1.

#include "base/com/Variant.h"

#include <datacache/Instance.h>
#include <runtime/DataType.h>

#include <variant>

namespace orvcore
{

hv::orv::DataType ToDataType(DataCache::cValTypDa type) noexcept;
/// `eNoTypeDa` for a type that no channel can have.
DataCache::cValTypDa ToChannelValueType(long dataType) noexcept;
/// The type of a new property that is to hold `value`; throws DISP_E_TYPEMISMATCH when there is none.
DataCache::cValTypDa ChooseValueType(const VARIANT& value);

/// False for a value that is not there or is its type's marker of a missing value.
bool HasValue(const ToInstDa& instance, const String& attribute, std::int64_t position = 1);
/// Empty for a missing value.
String ReadText(const ToInstDa& instance, const String& attribute);
/// In a type that scripts can use; VT_NULL for a missing value.
Variant ReadVariant(const ToInstDa& instance, const String& attribute, int position = 1);

/// One value of a type that is known only at run time.
class Scalar
{
public:
    /// Throws DISP_E_TYPEMISMATCH unless the type can hold the value: numbers hold numbers, texts texts, times dates
    /// and time objects, and VT_NULL stands for a missing value.
    Scalar(const VARIANT& value, DataCache::cValTypDa type);

    /// The marker of a missing value, or zero for a type that has none.
    static Scalar Filler(DataCache::cValTypDa type);

    operator DataCache::ValuesDa() const;

    /// Appends `count` copies of this value and then `last`, which has the same type, to the list `attribute` in one
    /// change: when it fails, the list is as it was.
    void AppendAfterCopies(ToInstDa& instance, const wchar_t* attribute, long count, const Scalar& last) const;

private:
    Scalar() = default;

    std::variant<std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                 std::uint64_t, float, double, TimeStamp, String, DataCache::IInstanceValue*>
        m_value;
};

/// Throws E_NOTIMPL when there is no instance, and E_HANDLE when it is gone.
ToInstDa& RequireLive(ToInstDa* instance);

/// Throws the HRESULT for a status of the data cache, unless that is success.
void Check(DataCache::cErrCodeDa status);

} // namespace orvcore
