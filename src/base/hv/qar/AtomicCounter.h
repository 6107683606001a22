#pragma once

#include <atomic>
#include <cstdint>

namespace hv::qar
{

/// A counter that several threads may change.
class AtomicCounter
{
public:
    explicit AtomicCounter(std::int32_t value = 0) noexcept : m_value(value) {}

    void Set(std::int32_t value) noexcept { m_value = value; }
    /// Returns the previous value.
    std::int32_t Exchange(std::int32_t value) noexcept { return m_value.exchange(value); }
    // Both return the new value.
    std::int32_t Increment() noexcept { return ++m_value; }
    std::int32_t Decrement() noexcept { return --m_value; }

    bool operator==(std::int32_t value) const noexcept { return m_value == value; }
    bool operator>(std::int32_t value) const noexcept { return m_value > value; }

private:
    std::atomic<std::int32_t> m_value;
};

} // namespace hv::qar
