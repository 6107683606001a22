#pragma once

/// Tells the search product, if it is installed, that store types or their file filters have changed. The change itself
/// is stored by then, so a failure is nobody's concern.
void NotifySearchProductOfConfigurationChange() noexcept;
