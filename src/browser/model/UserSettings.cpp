#include "browser/model/UserSettings.h"

#include "framework/xml/ElementState.h"
#include "framework/xml/XmlEscape.h"
#include "framework/xml/XmlParser.h"
#include "framework/xml/XmlTextWriter.h"

#include <functional>

namespace
{

constexpr wchar_t kRoot[] = L"TNBUserSettings";
constexpr wchar_t kNamespacePath[] = L"/ORV/TNBUserSettings/1_0";

constexpr wchar_t kAttributeList[] = L"AttributeList";
constexpr wchar_t kSearchList[] = L"SearchList";
constexpr wchar_t kColumns[] = L"Columns";
constexpr wchar_t kZeroColumn[] = L"ZeroColumn";
constexpr wchar_t kColumn[] = L"Column";
constexpr wchar_t kAttribute[] = L"Attribute";
constexpr wchar_t kWidth[] = L"Width";
constexpr wchar_t kBrowseTree[] = L"BrowseTree";
constexpr wchar_t kScrollState[] = L"ScrollState";
constexpr wchar_t kMaxData[] = L"MaxData";
constexpr wchar_t kMaxDataActive[] = L"MaxDataActive";
constexpr wchar_t kShowTypeInfo[] = L"ShowTypeInfo";
constexpr wchar_t kShowValueInfo[] = L"ShowValueInfo";
constexpr wchar_t kShowMetaInfo[] = L"ShowMetaInfo";
constexpr wchar_t kSplitState[] = L"SplitState";
constexpr wchar_t kExpansionState[] = L"ExpansionState";
constexpr wchar_t kFilterFileName[] = L"FilterFileName";
constexpr wchar_t kFilterActive[] = L"FilterActive";

constexpr wchar_t kFormat[] = L"format";
/// Marks a text that only the browser can interpret.
constexpr wchar_t kBrowserFormat[] = L"ibx";
constexpr wchar_t kRelativeFormat[] = L"rel";

constexpr int kDefaultWidth = 15;
constexpr int kLeastMaxData = 15;
constexpr int kWholeSplit = 1000;

/// The names of a store's instances and attributes that these texts hold may have units that XML cannot hold; they are
/// written with the escape of the query conditions, and read back through it.
void WriteFormatted(CXmlTextWriter& writer, const wchar_t* element, const wchar_t* format, String::Text text)
{
    writer.StartElement(element);
    writer.AddAttribute(kFormat, format);
    writer.AddText(EscapeUnholdable(text));
    writer.EndElement();
}

String ReadEscaped(const String& text)
{
    return String(UnescapeUnholdable(text.view()));
}

void WriteList(CXmlTextWriter& writer, const wchar_t* element, const ListColumns& columns)
{
    if (columns.names.empty())
        return;

    writer.StartElement(element);
    writer.StartElement(kColumns);
    writer.StartElement(kZeroColumn);
    writer.AddIntegerElement(kWidth, columns.zeroWidth);
    writer.EndElement();
    for (std::size_t index = 0; index < columns.names.size(); ++index)
    {
        writer.StartElement(kColumn);
        WriteFormatted(writer, kAttribute, kBrowserFormat, columns.names[index]);
        WriteFormatted(writer, kWidth, kRelativeFormat, std::to_wstring(columns.widths.at(index)));
        writer.EndElement();
    }
    writer.EndElement();
    writer.EndElement();
}

void WriteBrowseTree(CXmlTextWriter& writer, IUserSettingsProvider& provider)
{
    writer.StartElement(kBrowseTree);
    WriteFormatted(writer, kScrollState, kBrowserFormat, provider.GetScrollState());
    writer.AddIntegerElement(kMaxData, provider.GetMaxData());
    writer.AddBoolElement(kMaxDataActive, provider.GetMaxDataActive());
    writer.AddBoolElement(kShowTypeInfo, provider.GetShowTypeInfo());
    writer.AddBoolElement(kShowValueInfo, provider.GetShowValueInfo());
    writer.AddBoolElement(kShowMetaInfo, provider.GetShowMetaInfo());
    writer.AddIntegerElement(kSplitState, provider.GetSplitState());
    WriteFormatted(writer, kExpansionState, kBrowserFormat, provider.GetExpansionState());
    writer.EndElement();
}

/// The reader states of one parse, and what they collect on the way.
class SettingsReader
{
public:
    explicit SettingsReader(IUserSettingsClient& client) : m_client(client) {}

    HRESULT Read(const String& text)
    {
        using Client = IUserSettingsClient;
        const auto root = MakeObject<CElementState>();
        DescribeList(root->Element(kAttributeList), &Client::SetAttributeListColumns);
        DescribeList(root->Element(kSearchList), &Client::SetSearchListColumns);
        DescribeBrowseTree(root->Element(kBrowseTree));
        root->Element(kFilterFileName).OnText([this](const String& path) {
            m_client.SetFilterFileName(ReadEscaped(path));
        });
        root->Element(kFilterActive).OnBool(std::bind_front(&Client::SetFilterActive, &m_client));
        root->OnEnd([this] { ApplyTreeStates(); });
        return ParseXmlText(text, kRoot, root.get());
    }

private:
    void DescribeList(CElementState& list, void (IUserSettingsClient::*apply)(const ListColumns&))
    {
        CElementState& columns = list.Element(kColumns);
        columns.OnStart([this](const AttributeList&) { m_columns = {kDefaultWidth}; });
        DescribeColumn(columns.Element(kZeroColumn)).OnEnd([this] { m_columns.zeroWidth = m_columnWidth; });
        DescribeColumn(columns.Element(kColumn)).OnEnd([this] { AddColumn(); });
        columns.OnEnd([this, apply] { (m_client.*apply)(m_columns); });
    }

    CElementState& DescribeColumn(CElementState& column)
    {
        CollectBrowserText(column.Element(kAttribute), m_columnName);
        column.Element(kWidth).OnInteger([this](int width) {
            if (width > 0)
                m_columnWidth = width;
        });
        return column.OnStart([this](const AttributeList&) {
            m_columnName.erase();
            m_columnWidth = kDefaultWidth;
        });
    }

    void DescribeBrowseTree(CElementState& tree)
    {
        using Client = IUserSettingsClient;
        CollectBrowserText(tree.Element(kScrollState), m_scrollState);
        CollectBrowserText(tree.Element(kExpansionState), m_expansionState);
        tree.Element(kMaxDataActive).OnBool(std::bind_front(&Client::SetMaxDataActive, &m_client));
        tree.Element(kShowTypeInfo).OnBool(std::bind_front(&Client::SetShowTypeInfo, &m_client));
        tree.Element(kShowValueInfo).OnBool(std::bind_front(&Client::SetShowValueInfo, &m_client));
        tree.Element(kShowMetaInfo).OnBool(std::bind_front(&Client::SetShowMetaInfo, &m_client));
        tree.Element(kMaxData).OnInteger([this](int maxData) {
            if (maxData >= kLeastMaxData)
                m_client.SetMaxData(maxData);
        });
        tree.Element(kSplitState).OnInteger([this](int perMille) {
            if (perMille >= 0 && perMille <= kWholeSplit)
                m_client.SetSplitState(perMille);
        });
    }

    static void CollectBrowserText(CElementState& element, String& target)
    {
        element.Requiring(kFormat, kBrowserFormat).OnText([&target](const String& text) {
            target = ReadEscaped(text);
        });
    }

    void AddColumn()
    {
        if (m_columnName.empty())
            return;
        m_columns.names.push_back(m_columnName);
        m_columns.widths.push_back(m_columnWidth);
    }

    void ApplyTreeStates()
    {
        if (!m_expansionState.empty())
            m_client.SetExpansionState(m_expansionState);
        if (!m_scrollState.empty())
            m_client.SetScrollState(m_scrollState);
    }

    IUserSettingsClient& m_client;
    ListColumns m_columns;
    String m_columnName;
    int m_columnWidth = kDefaultWidth;
    String m_expansionState;
    String m_scrollState;
};

} // namespace

String WriteTNBUserSettings(IUserSettingsProvider* provider)
{
    try
    {
        CXmlTextWriter writer;
        writer.StartElement(kRoot);
        writer.AddAttribute(L"xmlns", String(kXmlNamespaceHost) + kNamespacePath);
        writer.AddAttribute(L"Version", L"1.0");
        WriteList(writer, kAttributeList, provider->GetAttributeListColumns());
        WriteList(writer, kSearchList, provider->GetSearchListColumns());
        WriteBrowseTree(writer, *provider);
        writer.AddTextElement(kFilterFileName, EscapeUnholdable(provider->GetFilterFileName()));
        writer.AddBoolElement(kFilterActive, provider->GetFilterActive());
        return writer.GetResultSingleQuoted();
    }
    catch (const std::bad_alloc&)
    {
        // The host would save the empty text in place of its good one.
        throw;
    }
    catch (...)
    {
        return {};
    }
}

HRESULT ReadTNBUserSettings(const String& text, IUserSettingsClient* client)
{
    return SettingsReader(*client).Read(text);
}
