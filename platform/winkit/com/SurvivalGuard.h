#pragma once

#include <winkit/CmdTarget.h>

namespace winkit
{

/// Keeps an object alive across a call into its host, and beyond: if the host has dropped its last reference by the end
/// of the scope, the object's own code is still on the stack, so it is released only when the thread next takes a
/// message.
class [[nodiscard]] SurvivalGuard
{
public:
    explicit SurvivalGuard(CCmdTarget& object) noexcept : m_object(&object) {}
    SurvivalGuard(const SurvivalGuard&) = delete;
    ~SurvivalGuard();

private:
    ComPtr<CCmdTarget> m_object;
};

} // namespace winkit
