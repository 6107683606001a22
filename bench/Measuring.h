#pragma once

#include <chrono>
#include <functional>

/// Runs from its construction.
class Stopwatch
{
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

/// The milliseconds that `action` and the painting after it take. What was waiting to be painted does not count.
double Time(const std::function<void()>& action);

/// What all heaps of the process have handed out, with their overhead for each block.
double HeapKibibytes();

/// Throws unless `condition` holds: a figure for work that was not done is worthless.
void Require(bool condition, const char* expectation);
