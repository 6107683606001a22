#pragma once

// Small data caches for tests. Whatever cannot be built throws, with the reason.

#include <datacache/Structure.h>

#include <string>
#include <string_view>

/// A cache from the body of a store file: what stands between its "schema" line and its "end".
ComPtr<ToStructureDa> MakeCache(std::wstring_view body);
/// A browse configuration from the body of its file.
ComPtr<ToStructureDa> MakeBrowseCache(std::wstring_view body);

/// The body of a small archive:
///
///     Test "Brake" @1     children: Measurement "Cold" @1 (channels "Speed" @1, "Force" @2), "Hot" @2 ("Torque" @3)
///     Test "Engine" @2    children: Measurement "Idle" @3 (no channels)
///
/// All have "id" and "name"; a Measurement has "test", "speed", "started" and "tags"; a Channel has "measurement".
extern const wchar_t kArchiveBody[];

/// Shows the tests of `kArchiveBody`, their measurements, which can be selected and marked, and their channels.
extern const char kArchiveBrowseFile[];

/// Adds `count` instances, each named `prefix` and its id.
void AddInstances(ToEntityDa& entity, int count, std::wstring_view prefix = L"n");

ToInstDa& InstanceOf(const ToStructureDa& cache, std::wstring_view entity, std::int64_t id);
/// The "name" of each, with blanks between them.
std::wstring NamesOf(std::span<ToInstDa* const> instances);

ToSelectCriterionDa MakeCriterion(const String& longName, DataCache::cSelOpDa selectOperator,
                                  DataCache::ValuesDa operands);
/// A filter of one criterion.
ToFilterDa MakeFilter(const String& longName, DataCache::cSelOpDa selectOperator, DataCache::ValuesDa operands);
/// A filter of one criterion that matches a pattern.
ToFilterDa MakeFilter(const String& longName, const String& pattern);

/// Makes the cache stand for a store that leaves filtering to its client.
void DisableFiltering(ToStructureDa& cache);

/// The text of a browse configuration whose roots and elements are `nodes`, one to a line, and whose results and
/// attribute list show `type` under a tree root named `rootName`.
std::string BrowseFile(std::string_view nodes, std::string_view type, std::string_view rootName);
