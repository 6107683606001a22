#pragma once

// A persistent key is a run of "store|entity|id,id,..." joined by ";"; see docs/file-formats.md.

#include "store/Instance.h"

#include <span>

namespace orvcore
{

String WriteKey(std::span<const ComPtr<Instance>> instances);

/// Appends the instances that the key names.
void ReadKey(const String& key, std::vector<ComPtr<Instance>>& instances);

} // namespace orvcore
