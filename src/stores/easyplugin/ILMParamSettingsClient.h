#pragma once

#include "stores/easyplugin/ParamSettings.h"

/// A parameterization in memory: it provides what it has received.
class CILMParamSettingsClient final : public IParamSettingsProvider, public IParamSettingsClient
{
public:
    void BeginRead() override {}
    String GetEasyPluginName() const override { return m_easyPluginName; }
    int GetProgramLanguage() const override { return m_programLanguage; }
    String GetProgramFileName() const override { return m_programFileName; }
    TemplateParameters GetTemplateParameters() const override { return m_templateParameters; }
    TimeStamp GetLastExportTime() const override { return m_lastExportTime; }
    String GetVersion() const override { return m_version; }

    void SetLastExportTime(const TimeStamp& time) override { m_lastExportTime = time; }
    void SetVersion(const String& version) override { m_version = version; }
    void SetEasyPluginName(const String& name) override { m_easyPluginName = name; }
    void SetProgramLanguage(int language) override { m_programLanguage = language; }
    void SetProgramFileName(const String& fileName) override { m_programFileName = fileName; }
    void SetTemplateParameters(const TemplateParameters& parameters) override { m_templateParameters = parameters; }
    void EndRead() override {}

private:
    String m_easyPluginName;
    int m_programLanguage = eLanguageVBScript;
    String m_programFileName;
    String m_version;
    /// Zero seconds stand for "never".
    TimeStamp m_lastExportTime{std::int64_t{0}, 0.0};
    TemplateParameters m_templateParameters;
};
