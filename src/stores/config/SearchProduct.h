#pragma once

/// To be called once a change of store types or of their file filters is stored. It reports no failure.
void NotifySearchProductOfConfigurationChange() noexcept;
