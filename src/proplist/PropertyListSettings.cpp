/*
 * Writes the grid's two view settings as a small XML text and reads such a text back, handing each
 * value to the client as it is parsed. Both directions share the tag names, so a changed name
 * would leave settings in stored texts unrecognised.
 */
#include "proplist/PropertyListSettings.h"

#include "framework/xml/ElementState.h"
#include "framework/xml/XmlParser.h"
#include "framework/xml/XmlTextWriter.h"

namespace
{

constexpr wchar_t kRootTag[] = L"torvpropertylistsettings";
constexpr wchar_t kUseDisplayNamesTag[] = L"UseDisplayNames";
constexpr wchar_t kSplitStateTag[] = L"SplitState";

} // namespace

String WritePropertyListSettings(const IPropertyListUserSettingsProvider& provider)
{
    CXmlTextWriter writer;
    writer.StartElement(kRootTag);
    writer.AddAttribute(L"xmlns", String(kXmlNamespaceHost) + L"/ORV/TORV/PropertyListUserSettings/1_0");
    writer.AddAttribute(L"version", L"1.0");
    writer.AddBoolElement(kUseDisplayNamesTag, provider.GetUseDisplayNames());
    writer.AddIntegerElement(kSplitStateTag, provider.GetSplitState());
    return writer.GetResultSingleQuoted();
}

HRESULT ReadPropertyListSettings(const String& xml, IPropertyListUserSettingsClient& client)
{
    const auto root = MakeObject<CElementState>();
    root->Element(kUseDisplayNamesTag).OnBool([&](bool use) { client.SetUseDisplayNames(use); });
    root->Element(kSplitStateTag).OnInteger([&](int perMille) {
        // Both ends are valid: 0 and 1000 pass, while -1 or 1001 is dropped without an error and
        // the client keeps its split.
        if (perMille >= 0 && perMille <= kFullSplitState)
            client.SetSplitState(perMille);
    });
    root->OnEnd([&] { client.End(); });
    return ParseXmlText(xml, kRootTag, root.get());
}
