#pragma once

#include "stores/list/StoreElement.h"

/// A data store: a store definition of the configuration.
class CDSBElementImpl final : public CStoreElement
{
public:
    explicit CDSBElementImpl(const ComPtr<IConfigurationNode>& definition);

    void Load() override;

    /// The parameter text.
    const String& GetStoreDefinition() const noexcept { return m_parameters; }
    /// The name of the store type.
    const String& GetType() const noexcept { return m_type; }
    const ComPtr<IConfigurationNode>& GetStoreTypeNode() const noexcept { return m_storeType; }

    /// Throws `eErrProtected`, or `eErrNameRefused` when the name has not been stored, for whatever reason.
    void Rename(const String& name, bool refresh);

    /// Writes the registration-information file, for which an empty path asks the user. False when a path was given and
    /// cannot be opened.
    [[nodiscard]] bool ExportFile(const String& path);

private:
    bool WriteExport(const String& path);

    ComPtr<IConfigurationNode> m_storeType;
    String m_parameters;
    String m_type;
};
