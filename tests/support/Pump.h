#pragma once

// The message loop of the tests. Like a well-behaved host's, it pre-translates messages.

#include <chrono>
#include <cstdint>
#include <functional>

/// Dispatches messages until there are none.
void PumpMessages();

/// Dispatches messages until `condition` holds; false when it still does not after `patience`.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds patience = std::chrono::seconds(30));

/// Calls `action` again and again while it lives, whenever a message loop of this thread, however deeply nested, has
/// nothing else to do. What the action throws fails the test.
class IdleTimer
{
public:
    explicit IdleTimer(std::function<void()> action);
    IdleTimer(const IdleTimer&) = delete;
    IdleTimer& operator=(const IdleTimer&) = delete;
    ~IdleTimer();

private:
    std::uintptr_t m_id;
};
