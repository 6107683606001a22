#pragma once

#include <winkit/IconFile.h>

/// The small icon that an Importlet's or data store's configuration node has as its attribute "icon"; empty for any
/// other object, or null.
UniqueIcon ElementIcon(IUnknown* element);
