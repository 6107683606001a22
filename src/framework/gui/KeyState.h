#pragma once

#include "base/Win32.h"

/// The MK_ flags of the mouse buttons and of Shift, Ctrl and Alt, as they are physically held at this moment.
DWORD GetKeyStateFlags() noexcept;
