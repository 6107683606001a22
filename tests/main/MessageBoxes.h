#pragma once

// The message boxes of the thread that runs the tests. A box that the running test does not expect fails the test at
// once, naming its caption and text, and is cancelled: left alone it would hold the test until the watchdog gives up.

#include "base/Win32.h"

#include <gtest/gtest.h>

#include <string>

bool IsMessageBox(HWND window);
/// What the box's labels say; its caption is its window text.
std::wstring MessageBoxText(HWND box);

/// Says whether a test awaits this box or is answering it. The expected popups of the test support set it.
using MessageBoxClaim = bool (*)(HWND box);
void SetMessageBoxClaim(MessageBoxClaim claim) noexcept;

/// Leaves every message box to the test while it lives, for a test that answers them itself.
class MessageBoxesAnsweredByTheTest
{
public:
    MessageBoxesAnsweredByTheTest() noexcept;
    MessageBoxesAnsweredByTheTest(const MessageBoxesAnsweredByTheTest&) = delete;
    MessageBoxesAnsweredByTheTest& operator=(const MessageBoxesAnsweredByTheTest&) = delete;
    ~MessageBoxesAnsweredByTheTest();
};

/// For the test program's listeners: watches for unexpected boxes from the start of each test to its end.
testing::TestEventListener* NewUnexpectedMessageBoxGuard();
