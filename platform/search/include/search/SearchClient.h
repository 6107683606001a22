#pragma once

struct IRuntimeEnvironment;

namespace torv
{

/// Loads the search product's library, if it is installed, and tells it that store types or their file filters have
/// changed. The change itself is stored by then, so a failure is nobody's concern.
void NotifyOfConfigurationChange(IRuntimeEnvironment& runtime) noexcept;

} // namespace torv
