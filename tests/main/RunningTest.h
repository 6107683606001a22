#pragma once

#include <gtest/gtest.h>

#include <string>

/// "Suite.Test" of the test that is running, for reports of what went wrong when gtest itself can no longer say.
inline std::string RunningTestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + '.' + test->name() : "no test (between tests)";
}
