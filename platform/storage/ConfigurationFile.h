#pragma once

#include <storage/ConfigurationTree.h>

namespace lyt
{

bool IsAttributeName(std::wstring_view name) noexcept;

/// The root of a new tree.
NodePtr ReadConfiguration(const String& path);
/// Replaces the file atomically.
void WriteConfiguration(const String& path, const Node& root);

} // namespace lyt
