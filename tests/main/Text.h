#pragma once

#include "base/hv/qar/StringBase.h"

#include <gtest/gtest.h>

#include <string>

namespace hv::qar
{

template <class Unit>
void PrintTo(const StringBase<Unit>& text, std::ostream* stream)
{
    *stream << testing::PrintToString(std::basic_string<Unit>(text.view()));
}

} // namespace hv::qar

/// A text that `EXPECT_EQ` compares exactly; two `String`s are equal when they differ only in case.
inline std::wstring Exact(std::wstring_view text)
{
    return std::wstring(text);
}
