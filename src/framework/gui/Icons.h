#pragma once

#include "base/UniqueHandle.h"

#include <cstddef>

/// The small icon in the bytes of an icon file; empty when they hold none.
UniqueIcon IconFromBytes(const void* data, std::size_t size) noexcept;

/// The small icon that an Importlet's or data store's configuration node has as its attribute "icon"; empty for any
/// other object, or null.
UniqueIcon ElementIcon(IUnknown* element);
