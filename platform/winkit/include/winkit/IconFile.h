#pragma once

#include "base/UniqueHandle.h"

#include <cstddef>

/// The small icon in the bytes of an icon file; empty when they hold none.
UniqueIcon IconFromBytes(const void* data, std::size_t size) noexcept;
