#pragma once

// The runtime's data-store configuration: the store types (Importlets) and the store definitions (data stores) built on
// them. Failures are thrown as `hv::orv::Exception`; a change that fails leaves the configuration as it was.

#include <runtime/Configuration.h>
#include <runtime/EntryPoints.h>

#include <vector>

using ConfigurationNodes = std::vector<ComPtr<IConfigurationNode>>;

/// The runtime must be loaded.
ComPtr<IConfiguration> OpenDataStoreConfiguration(hv::orv::EnvironmentKind kind = hv::orv::eEnvironmentStandard);

ConfigurationNodes ListNodes(IConfigurationNode& from, const String& path);
/// The nodes of a path that starts at the root.
ConfigurationNodes ListNodes(IConfiguration& configuration, const String& path);

// Null when there is none. A name may hold any character.
ComPtr<IConfigurationNode> FindStoreType(IConfiguration& configuration, const String& name);
ComPtr<IConfigurationNode> FindStoreDefinition(IConfiguration& configuration, const String& name);

/// Stores a new definition with an empty parameter text. Refuses a name that is empty or not valid.
ComPtr<IConfigurationNode> AddStoreDefinition(IConfigurationNode& storeType, const String& name);

// These hold the configuration's lock, and fail for a node that another program has removed or renamed meanwhile.

/// Its store definitions go with it.
void RemoveStoreType(IConfigurationNode& storeType);
void RemoveStoreDefinition(IConfigurationNode& definition);
/// Refuses a name that is empty, not valid, or that of another store definition.
void RenameStoreDefinition(IConfigurationNode& definition, const String& name);
