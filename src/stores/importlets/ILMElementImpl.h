#pragma once

#include "stores/list/StoreElement.h"

/// An Importlet: a store type of the configuration.
class CILMElementImpl final : public CStoreElement
{
public:
    explicit CILMElementImpl(ComPtr<IConfigurationNode> storeType) : CStoreElement(std::move(storeType)) {}

    void Load() override;

    /// The easy-plugin parameterization, as XML; empty for other Importlets.
    const String& GetParameters() const noexcept { return m_parameters; }
    const String& GetType() const noexcept { return m_type; }
    const String& GetModel() const noexcept { return m_model; }
    const String& GetVersion() const noexcept { return m_version; }
    /// "*.dat; *.txt"; empty for an Importlet that reads from a server.
    const String& GetExtensions() const noexcept { return m_extensions; }
    /// The path of an easy Importlet's script; empty when there is no such file.
    const String& GetProgramFileName() const noexcept { return m_programFileName; }

    bool IsExportable() const noexcept;
    bool IsKdxModel() const noexcept;

    /// Writes the registration-information file, for which an empty path asks the user. False when a path was given and
    /// cannot be opened. Throws `eErrNotExportable` for anything but an easy Importlet.
    [[nodiscard]] bool ExportFile(bool encrypted, const String& path);

private:
    String FindProgramFile() const;
    bool WriteExport(bool encrypted, const String& path);
    void StoreParameters(const String& parameters);

    String m_parameters;
    String m_type;
    String m_model;
    String m_version;
    String m_extensions;
    String m_programFileName;
};
