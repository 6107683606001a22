#pragma once

#include "base/com/ComPtr.h"
#include "base/datacache/FloatClass.h"
#include "base/datacache/ValueTraits.h"
#include "base/hv/util/conv/TimeFormat.h"

#include <array>
#include <bit>
#include <limits>

namespace DataCache
{

/// Converts runs of values from one type to another, text included. It keeps one format for each type, which says how
/// that type is written (and for times also how it is read). Each type has a fixed marker that stands for a missing
/// value and is carried through every conversion.
class ToConvertDa
{
public:
    static constexpr wchar_t kNoValueText[] = L"NoValue";
    static constexpr wchar_t kNanText[] = L"Nan";
    static constexpr wchar_t kInfinityText[] = L"INF";
    static constexpr wchar_t kNegativeInfinityText[] = L"-INF";

    template <std::floating_point T>
    struct Limits
    {
        static constexpr T kHighest = std::numeric_limits<T>::max();
        static constexpr T kLowest = -kHighest;
        /// Magnitudes up to this one count as nothing.
        static constexpr T kTiny = static_cast<T>(std::is_same_v<T, float> ? 1e-38 : 1e-300);
        static constexpr T kEpsilon = std::numeric_limits<T>::epsilon();
        static constexpr T kInfinity = std::numeric_limits<T>::infinity();
    };

    ToConvertDa();
    ToConvertDa(const ToConvertDa&) = delete;
    ToConvertDa& operator=(const ToConvertDa&) = delete;

    /// `eBadValueDa` for a type that has no format of its own.
    cErrCodeDa SetFormat(const String& format, cValTypDa type);
    /// Types without a format of their own share that of `eInstDa`.
    const String& GetFormat(cValTypDa type) const noexcept;

    /// An element that does not fit keeps what the destination held, the others are still converted, and the result is
    /// `eBadValueDa`. A pair of types without a conversion gives `eNotSupportedDa`.
    [[nodiscard]] cErrCodeDa Convert(void* destination, cValTypDa destinationType, const void* source,
                                     cValTypDa sourceType, int count) const;

    /// The marker of a missing value. That of a floating type is also its NaN.
    template <Element T>
    static T GetNoValue()
    {
        if constexpr (std::is_same_v<T, std::uint8_t> || std::is_pointer_v<T>)
            return T();
        else if constexpr (std::is_same_v<T, std::int16_t>)
            return -32767;
        else if constexpr (std::is_same_v<T, float>)
            return std::bit_cast<float>(0x7FE00000u);
        else if constexpr (std::is_same_v<T, double>)
            return std::bit_cast<double>(0x7FFC000000000000ull);
        else if constexpr (std::is_same_v<T, TimeStamp>)
            return TimeStamp(9999, 9, 9, 9, 9, 9, 0, 0, 0);
        else if constexpr (std::is_same_v<T, String>)
            return kNoValueText;
        else
        {
            static_assert(kIsMarked<T>, "this type has no marker");
            return 1234567890;
        }
    }

    /// Every quiet NaN is a missing value. Of the integers only `eI32Da`, `eI64Da` and `eU64Da` can be missing.
    template <Element T>
    static bool IsNoValue(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return Classify(value) == FloatClass::QuietNan;
        else if constexpr (kIsMarked<T>)
            return value == GetNoValue<T>();
        else
            return false;
    }

    /// Ignores case.
    static bool IsNoValue(const String& text) noexcept { return text == kNoValueText; }

    static TimeStamp GetEarliestTime() noexcept { return TimeStamp(-1e15, 0.0); }
    static TimeStamp GetLatestTime() noexcept { return TimeStamp(1e15, 0.0); }

private:
    template <class T>
    static constexpr bool kIsMarked = (kValueTypeOf<T> >= eI32Da && kValueTypeOf<T> <= eU64Da);

    /// By type code.
    std::array<String, eU64Da + 1> m_formats;
    ComPtr<hv::util::conv::ITimeFormat> m_timeFormat;
};

} // namespace DataCache

/// Converts with the default formats, except for `format`, which is set for the destination type.
[[nodiscard]] DataCache::cErrCodeDa ConvertValues(void* destination, DataCache::cValTypDa destinationType,
                                                  const void* source, DataCache::cValTypDa sourceType, int count,
                                                  const String& format);
