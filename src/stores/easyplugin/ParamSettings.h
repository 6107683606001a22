#pragma once

// The parameterization of an easy Importlet says which program reads its files, and what that program takes. It moves
// from a provider to a client; both live on the stack of one operation.

#include "base/datacache/TimeStamp.h"
#include "stores/easyplugin/TemplateParameter.h"

#include <vector>

enum ProgramLanguage : int
{
    eLanguageVBScript = 0,
    eLanguagePlexwire = 1,
    eLanguageJavaScript = 2,
    eLanguageWizard = 3,
};

using TemplateParameters = std::vector<TemplateParameter>;

class IParamSettingsProvider
{
public:
    /// Called once, before the others.
    virtual void BeginRead() = 0;
    virtual String GetEasyPluginName() const = 0;
    virtual int GetProgramLanguage() const = 0;
    virtual String GetProgramFileName() const = 0;
    virtual TemplateParameters GetTemplateParameters() const = 0;
    virtual TimeStamp GetLastExportTime() const = 0;
    virtual String GetVersion() const = 0;

protected:
    ~IParamSettingsProvider() = default;
};

class IParamSettingsClient
{
public:
    virtual void SetLastExportTime(const TimeStamp& time) = 0;
    virtual void SetVersion(const String& version) = 0;
    virtual void SetEasyPluginName(const String& name) = 0;
    virtual void SetProgramLanguage(int language) = 0;
    virtual void SetProgramFileName(const String& fileName) = 0;
    virtual void SetTemplateParameters(const TemplateParameters& parameters) = 0;
    /// Called once, after the others.
    virtual void EndRead() = 0;

protected:
    ~IParamSettingsClient() = default;
};
