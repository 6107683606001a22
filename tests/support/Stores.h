#pragma once

// Store objects for tests. The runtime stays loaded for as long as they are held.

#include "base/com/ComPtr.h"

#include <datacache/Structure.h>
#include <runtime/Container.h>
#include <runtime/Environment.h>
#include <runtime/Instance.h>
#include <runtime/Store.h>

/// An environment of the runtime in the folder of the built programs; it does not go through the module's loader.
ComPtr<IRuntimeEnvironment> TestEnvironment();

ComPtr<IRuntimeStore> OpenStoreFile(const String& path);
/// examples/data/sample.store
ComPtr<IRuntimeStore> OpenSampleStore();
/// A store over a structure in memory, which the test may go on changing: `MakeStore(MakeCache(kArchiveBody))`.
ComPtr<IRuntimeStore> MakeStore(const ComPtr<ToStructureDa>& structure);

ToStructureDa& DataCacheOf(const ComPtr<IRuntimeStore>& store);
/// The runtime's object for an instance, by its entity and its id.
ComPtr<IDataCacheInstance> InstanceObject(const ComPtr<IRuntimeStore>& store, std::wstring_view entity,
                                          std::int64_t id);

/// The "name" of each instance, joined by ","; "(none)" for null.
std::wstring NamesIn(IRuntimeContainer* container);
