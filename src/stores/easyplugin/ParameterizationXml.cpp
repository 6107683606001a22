#include "stores/easyplugin/ParameterizationXml.h"

#include "framework/xml/ElementState.h"
#include "framework/xml/XmlParser.h"
#include "framework/xml/XmlTextWriter.h"

#include <array>
#include <cwchar>

namespace
{

constexpr wchar_t kRoot[] = L"easypluginparameterization";
constexpr wchar_t kNamespacePath[] = L"/ORV/EasyPluginParameterization/1_0";

/// By `ProgramLanguage`.
constexpr std::array<std::wstring_view, 4> kLanguageNames{L"VBScript", L"Plexwire", L"JavaScript", L"Wizard"};
constexpr int kLanguageCount = kLanguageNames.size();

std::wstring_view FormatLanguage(int language)
{
    return language >= 0 && language < kLanguageCount ? kLanguageNames[language] : L"";
}

/// The beginning of a name will do.
int ParseLanguage(std::wstring_view text)
{
    for (int language = 0; language < kLanguageCount; ++language)
    {
        if (kLanguageNames[language].starts_with(text))
            return language;
    }
    return eLanguageVBScript;
}

void WriteTemplateParameter(const TemplateParameter& parameter, CXmlTextWriter& writer)
{
    writer.StartElement(L"templateparameter");
    if (parameter.IsPluginInterpreted())
    {
        writer.AddAttribute(L"plugininterpreted", L"true");
        writer.AddTextElement(L"name", parameter.name);
        writer.AddTextElement(L"type", parameter.pluginInterpretedType);
        writer.AddTextElement(L"configfile", parameter.configFile);
    }
    else
    {
        writer.AddTextElement(L"name", parameter.name);
        // Reading the type resets `required`, so it has to come first.
        writer.AddTextElement(L"type", FormatTemplateParameterType(parameter.typeCode));
        writer.AddBoolElement(L"required", parameter.required);
        if (!parameter.required && !parameter.defaultValue.empty())
            writer.AddTextElement(L"defaultvalue", parameter.defaultValue);
    }
    writer.EndElement();
}

/// Gathers the children of "templateparameters", and hands them to the client as one list.
class TemplateParametersReader
{
public:
    TemplateParametersReader(CElementState& list, IParamSettingsClient& client)
    {
        list.OnStart([this](const AttributeList&) { m_parameters.clear(); });
        list.OnEnd([this, &client] { client.SetTemplateParameters(m_parameters); });

        CElementState& entry = list.Element(L"templateparameter");
        entry.OnStart([this](const AttributeList& attributes) { Begin(attributes); });
        entry.Element(L"name").OnText([this](const String& text) { Current().name = text; });
        entry.Element(L"type").OnNonEmptyText([this](const String& text) { TakeType(text); });
        entry.Element(L"required").OnBool([this](bool required) { Current().required = required; });
        entry.Element(L"defaultvalue").OnNonEmptyText([this](const String& text) { Current().defaultValue = text; });
        entry.Element(L"configfile").OnNonEmptyText([this](const String& text) { TakeConfigFile(text); });
    }
    TemplateParametersReader(const TemplateParametersReader&) = delete;

private:
    TemplateParameter& Current() { return m_parameters.back(); }

    void Begin(const AttributeList& attributes)
    {
        m_parameters.emplace_back();
        m_isPluginInterpreted = false;
        ParseXmlBool(attributes.getValue(L"plugininterpreted"), &m_isPluginInterpreted);
    }

    void TakeType(const String& text)
    {
        if (m_isPluginInterpreted)
            Current().pluginInterpretedType = text;
        else
            Current().SetType(text);
    }

    void TakeConfigFile(const String& text)
    {
        if (m_isPluginInterpreted)
            Current().configFile = text;
    }

    TemplateParameters m_parameters;
    bool m_isPluginInterpreted = false;
};

} // namespace

String WriteEasyPluginParameterization(IParamSettingsProvider& provider)
{
    provider.BeginRead();

    CXmlTextWriter writer;
    writer.StartElement(kRoot);
    writer.AddAttribute(L"xmlns", String(kXmlNamespaceHost) + kNamespacePath);
    writer.AddAttribute(L"version", provider.GetVersion());
    writer.AddTextElement(L"easypluginname", provider.GetEasyPluginName());
    writer.AddTextElement(L"programlanguage", FormatLanguage(provider.GetProgramLanguage()));
    writer.AddTextElement(L"programfilename", provider.GetProgramFileName());
    writer.AddIntegerElement(L"lastexporttime", provider.GetLastExportTime().GetSeconds());

    if (const TemplateParameters parameters = provider.GetTemplateParameters(); !parameters.empty())
    {
        writer.StartElement(L"templateparameters");
        for (const TemplateParameter& parameter : parameters)
            WriteTemplateParameter(parameter, writer);
        writer.EndElement();
    }
    return writer.GetResultSingleQuoted();
}

HRESULT ReadEasyPluginParameterization(const String& text, IParamSettingsClient& client)
{
    const auto root = MakeObject<CElementState>();
    root->OnStart([&](const AttributeList& attributes) {
        if (const wchar_t* version = attributes.getValue(L"version"))
            client.SetVersion(version);
    });
    root->OnEnd([&] { client.EndRead(); });

    root->Element(L"easypluginname").OnText([&](const String& name) { client.SetEasyPluginName(name); });
    root->Element(L"programlanguage").OnNonEmptyText([&](const String& name) {
        client.SetProgramLanguage(ParseLanguage(name));
    });
    root->Element(L"programfilename").OnText([&](const String& name) { client.SetProgramFileName(name); });
    root->Element(L"lastexporttime").OnText([&](const String& digits) {
        const std::int64_t seconds = std::wcstoll(digits.c_str(), nullptr, 10);
        client.SetLastExportTime(TimeStamp(seconds, 0.0));
    });
    TemplateParametersReader parameters(root->Element(L"templateparameters"), client);

    return ParseXmlText(text, kRoot, root.get());
}
