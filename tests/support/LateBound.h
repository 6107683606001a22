#pragma once

// Checks on the outcome of a late-bound call:
//
//     EXPECT_TRUE(Raised(DispatchDriver(points).Call(L"Item", 0), 215, L"The index 0 does not ..."));

#include <winkit/DispatchDriver.h>

#include <gtest/gtest.h>

/// The call raised a dispatch exception with exactly this code and text.
testing::AssertionResult Raised(const DispatchResult& result, WORD code, std::wstring_view text);

/// The call succeeded; if not, the message says what it raised or answered.
testing::AssertionResult Succeeded(const DispatchResult& result);
