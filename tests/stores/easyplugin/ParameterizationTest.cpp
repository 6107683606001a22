#include "main/Text.h"
#include "stores/easyplugin/ILMParamSettingsClient.h"
#include "stores/easyplugin/ParameterizationXml.h"

namespace
{

String Document(const String& children)
{
    return L"<?xml version='1.0' encoding='UTF-16'?><easypluginparameterization "
           L"xmlns='http://www.halvern.example/ORV/EasyPluginParameterization/1_0' version='1.2'>" +
           children + L"</easypluginparameterization>";
}

CILMParamSettingsClient Read(const String& children, CILMParamSettingsClient settings = {})
{
    EXPECT_EQ(ReadEasyPluginParameterization(Document(children), settings), S_OK);
    return settings;
}

/// What the children of a "templateparameter" come out as, once they have been read and written.
std::wstring Rewritten(const String& attributes, const String& children)
{
    CILMParamSettingsClient settings = Read(L"<templateparameters><templateparameter" + attributes + L">" + children +
                                            L"</templateparameter></templateparameters>");
    const std::wstring text = Exact(WriteEasyPluginParameterization(settings));
    const std::wstring opening = L"<templateparameters><templateparameter";
    const std::size_t start = text.find(opening) + opening.size();
    return text.substr(start, text.find(L"</templateparameter>") - start);
}

TEST(Parameterization, WritesEveryFieldAndReadsItBackWhole)
{
    CILMParamSettingsClient settings;
    settings.SetVersion(L"1.2");
    settings.SetEasyPluginName(L"Bob's \"R&D\"");
    settings.SetProgramLanguage(eLanguageWizard);
    settings.SetProgramFileName(L"a&b.vbs");
    settings.SetLastExportTime(TimeStamp(std::int64_t{5'000'000'000}, 0.5));
    settings.SetTemplateParameters({
        {.name = L"file", .defaultValue = L"not written"},
        {.name = L"unit", .typeCode = 7, .required = false, .defaultValue = L"x & <y>"},
        {.name = L"map", .pluginInterpretedType = L"in & out", .configFile = L"R&D\\map.ini"},
    });

    const String text = WriteEasyPluginParameterization(settings);
    EXPECT_EQ(Exact(text),
              Exact(Document(L"<easypluginname>Bob's &quot;R&amp;D&quot;</easypluginname>"
                             L"<programlanguage>Wizard</programlanguage><programfilename>a&amp;b.vbs</programfilename>"
                             L"<lastexporttime>5000000000</lastexporttime><templateparameters>"
                             L"<templateparameter><name>file</name><type>filename</type><required>true</required>"
                             L"</templateparameter>"
                             L"<templateparameter><name>unit</name><type>%7</type><required>false</required>"
                             L"<defaultvalue>x &amp; &lt;y&gt;</defaultvalue></templateparameter>"
                             L"<templateparameter plugininterpreted='true'><name>map</name><type>in &amp; out</type>"
                             L"<configfile>R&amp;D\\map.ini</configfile></templateparameter></templateparameters>")));

    CILMParamSettingsClient copy;
    ASSERT_EQ(ReadEasyPluginParameterization(text, copy), S_OK);
    EXPECT_EQ(Exact(WriteEasyPluginParameterization(copy)), Exact(text));
}

TEST(Parameterization, LeavesOutWhatIsUnknownOrEmpty)
{
    CILMParamSettingsClient settings;
    settings.SetVersion(L"1.2");
    settings.SetProgramLanguage(4);
    EXPECT_EQ(Exact(WriteEasyPluginParameterization(settings)),
              Exact(Document(L"<easypluginname></easypluginname><programlanguage></programlanguage>"
                             L"<programfilename></programfilename><lastexporttime>0</lastexporttime>")));
}

TEST(Parameterization, TakesTheBeginningOfALanguageAndOfANumber)
{
    CILMParamSettingsClient before;
    before.SetProgramLanguage(eLanguagePlexwire);
    const std::pair<const wchar_t*, int> languages[] = {
        {L"Java", eLanguageJavaScript}, {L"Wizards", eLanguageVBScript},  {L"wizard", eLanguageVBScript},
        {L"", eLanguagePlexwire},       {L"Wiz&#97;rd", eLanguageWizard},
    };
    for (const auto& [text, language] : languages)
        EXPECT_EQ(Read(L"<programlanguage>" + String(text) + L"</programlanguage>", before).GetProgramLanguage(),
                  language)
            << text;

    before.SetLastExportTime(TimeStamp(std::int64_t{9}, 0.0));
    for (const auto& [text, seconds] : {std::pair{L"-12.5", -12}, {L"never", 0}, {L"", 0}})
        EXPECT_EQ(Read(L"<lastexporttime>" + String(text) + L"</lastexporttime>", before).GetLastExportTime(),
                  TimeStamp(std::int64_t{seconds}, 0.0));
}

TEST(Parameterization, TheTypeDecidesWhatAParameterKeeps)
{
    const struct
    {
        const wchar_t* attributes;
        const wchar_t* read;
        const wchar_t* written;
    } cases[] = {
        {L"", L"<type/><configfile>c</configfile>", L"><name></name><type>filename</type><required>true</required>"},
        {L"", L"<type>%x</type><required>no</required>", L"><name></name><type>%0</type><required>true</required>"},
        {L"", L"<defaultvalue>d</defaultvalue><type>%3</type>",
         L"><name></name><type>%3</type><required>false</required><defaultvalue>d</defaultvalue>"},
        {L"", L"<required>false</required><type>filename</type>",
         L"><name></name><type>filename</type><required>true</required>"},
        {L" plugininterpreted='TRUE'", L"<type>Filename</type><required>false</required><configfile>c</configfile>",
         L" plugininterpreted='true'><name></name><type>Filename</type><configfile></configfile>"},
        {L" plugininterpreted='true'", L"<type>%3</type><other><name>n</name></other>",
         L" plugininterpreted='true'><name></name><type>%3</type><configfile></configfile>"},
    };
    for (const auto& [attributes, read, written] : cases)
        EXPECT_EQ(Rewritten(attributes, read), written);
}

TEST(Parameterization, TheClientKeepsWhatTheTextDoesNotReach)
{
    CILMParamSettingsClient settings;
    settings.SetTemplateParameters({{.name = L"kept"}});
    EXPECT_EQ(
        ReadEasyPluginParameterization(L"<other version='9'><easypluginname>x</easypluginname></other>", settings),
        S_OK);
    EXPECT_EQ(settings.GetVersion() + settings.GetEasyPluginName(), L"");

    const String broken = Document(L"<easypluginname>x</easypluginname><templateparameters><templateparameter/>");
    EXPECT_EQ(ReadEasyPluginParameterization(broken, settings), E_FAIL);
    EXPECT_EQ(settings.GetEasyPluginName(), L"x");
    EXPECT_EQ(Read(L"", settings).GetTemplateParameters().at(0).name, L"kept");
    EXPECT_TRUE(Read(L"<templateparameters/>", settings).GetTemplateParameters().empty());
}

} // namespace
