#pragma once

#include <gtest/gtest.h>

/// For the test program's listeners: says what an exception was when GoogleTest, which knows only `std::exception`,
/// reports it as unknown. The module's own exceptions (a failing HRESULT, `hv::orv::Exception`) are told by their code
/// and the system's words for it; an error code or an int thrown by value, by its number.
testing::TestEventListener* NewExceptionDescriber();
