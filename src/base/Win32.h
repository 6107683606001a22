#pragma once

// The system headers that every layer may rely on, in the order they need.

#include <winsock2.h>

#include <windows.h>

#include <ole2.h>

#include <ocidl.h>
#include <olectl.h>
