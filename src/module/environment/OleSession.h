#pragma once

// The module needs OLE on the host's thread, for the clipboard and for drags, whether or not the host started it.
// Starting or stopping it under the loader lock can deadlock, so it is not done when the module is loaded or unloaded.

/// Every export through which a host gets its first object calls this. Only the first call on a thread does anything.
void StartOleSession() noexcept;

/// Undoes the calling thread's `StartOleSession`, once nothing of the module is alive.
void EndOleSession() noexcept;
