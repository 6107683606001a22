#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/util/conv/Counted.h"

#include <cstddef>
#include <cstdint>

namespace hv::util::conv
{

/// Reads numbers from at most 60 characters of text, whatever the locale. It reads as far as it can and reports no
/// error: text that is no number gives 0.
///
/// The forms with a length follow the separators and the exponent letter set here. The forms with an end pointer read
/// one token in the notation of C, up to the next white space, and leave `end` behind it.
class INumericFormat : public ICounted
{
public:
    virtual void SetDecimalSeparator(wchar_t separator) noexcept = 0;
    virtual wchar_t GetDecimalSeparator() const noexcept = 0;
    virtual void SetGroupSeparator(wchar_t separator) noexcept = 0;
    virtual void SetExponentLetter(wchar_t letter) noexcept = 0;

    virtual double ToDouble(const wchar_t* text, std::size_t length) const = 0;
    /// Also knows the tokens "NaN", "INF" and "-INF".
    virtual double ToDouble(const wchar_t* text, const wchar_t** end) const = 0;
    virtual std::int32_t ToLong(const wchar_t* text, std::size_t length) const = 0;
    virtual std::int32_t ToLong(const wchar_t* text, const wchar_t** end) const = 0;
    virtual std::int64_t ToInt64(const wchar_t* text, std::size_t length) const = 0;
    virtual std::int64_t ToInt64(const wchar_t* text, const wchar_t** end) const = 0;

protected:
    ~INumericFormat() = default;
};

/// A reader with the decimal separator ".", the exponent letter "e" and no group separator.
ComPtr<INumericFormat> CreateNumericFormat();

} // namespace hv::util::conv
