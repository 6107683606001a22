#pragma once

/// Tells the watchdog that a test of many rounds is not stuck, however long a slow machine takes over all of them.
void ReportProgress() noexcept;
