#pragma once

// The text of a store file; docs/file-formats.md describes it. The readers throw `SyntaxError`.

#include <datacache/Structure.h>

#include <string>

namespace DataCache
{

enum class StoreParts
{
    EntitiesOnly,
    Everything,
};

String ReadSchemaName(std::wstring_view text);
/// A new structure. When the text declares no entities, it gets those of `model`.
ComPtr<ToStructureDa> ReadStore(std::wstring_view text, StoreParts parts, const ToStructureDa& model);

/// The declarations that give another structure the same entities.
std::wstring WriteEntities(const ToStructureDa& structure);

} // namespace DataCache
