#pragma once

#include "base/hv/qar/StringBase.h"

/// A parameter that the program of an easy Importlet takes.
struct TemplateParameter
{
    static constexpr int kFileNameType = 29;

    /// Takes "filename" (or nothing), "%" with a type code, or a type that only the plug-in understands. This also
    /// decides `required`: only a coded type with a default value is optional.
    void SetType(const String& text);

    bool IsPluginInterpreted() const noexcept { return !pluginInterpretedType.empty(); }

    String name;
    int typeCode = kFileNameType;
    /// What the type was last set from.
    String typeText;
    bool required = true;
    String defaultValue;
    String pluginInterpretedType;
    /// Only for a type that the plug-in interprets.
    String configFile;
};

/// The text from which `TemplateParameter::SetType` gets this code.
String FormatTemplateParameterType(int typeCode);
