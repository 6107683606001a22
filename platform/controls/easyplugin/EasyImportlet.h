#pragma once

#include "easyplugin/ExtensionList.h"

#include <optional>

/// A copy of what the configurator needs of a store type with a script. Failures are thrown.
class EasyImportlet
{
public:
    struct ScriptParameter
    {
        String name;
        String type;
        String defaultValue;
    };

    static constexpr wchar_t kType[] = L"VBS";

    /// Nothing when there is no easy Importlet of that name, or when it names no program.
    static std::optional<EasyImportlet> Load(const String& name);
    /// Whether any store type has that name.
    static bool IsNameTaken(const String& name);

    /// True for one that is default-constructed, until it is stored.
    bool IsNew() const noexcept { return m_parameterization.empty(); }
    /// Enters a new Importlet in the configuration, or changes the description and extensions of a loaded one.
    void Store();

    String GetProgramFileName() const;
    /// A full path.
    String GetScriptPath() const;
    /// False for a program that is scrambled, or is made by a tool of its own.
    bool IsScriptEditable() const;
    std::vector<ScriptParameter> GetScriptParameters() const;

    /// Also the name of its script folder, so it must be a plain file name and cannot change once it is stored.
    String name;
    String description;
    ExtensionList extensions;

private:
    String m_parameterization;
};

/// Gives the user a script to start from, and makes its folders. A file that exists is left alone.
void WriteScriptOutline(const String& path);
