/*
 * Writes user settings from a view to XML and reads them back into another view, checking the
 * exact text and the order of the calls. RecordingView stands at both ends: its getters supply the
 * writer, and its setters only note a line in calls, so reading changes neither its config nor its
 * columns. A CUserSettingsManager connects a view with the writer or the reader. Some settings are
 * passed on as they are read, while the tree states wait until the end.
 */
#include "browser/model/ITNBConfig.h"
#include "browser/model/UserSettingsManager.h"
#include "framework/xml/XmlTextWriter.h"
#include "main/Text.h"

namespace
{

using Calls = std::vector<std::wstring>;

/// Has fixed settings, and notes what it is told.
class RecordingView final : public IUserSettingsView
{
public:
    ITNBConfig* GetConfig() const override { return config.get(); }
    ListColumns GetListColumns(ColumnList list) override
    {
        return list == ColumnList::AttributeList ? attributeColumns : searchColumns;
    }
    String GetScrollState() override { return L"top"; }
    String GetExpansionState() override { return L"\"a\" <b>\n'c'"; }
    int GetSplitState() const override { return 400; }
    String GetFilterFileName() const override { return filterFile; }
    bool IsFilterActive() const override { return true; }

    void SetListColumns(ColumnList list, const ListColumns& columns) override
    {
        String call = FormatString(L"list %d: %d", list, columns.zeroWidth);
        // The call to at throws when there are fewer widths than names, so a mismatch cannot pass
        // unseen.
        for (std::size_t index = 0; index < columns.names.size(); ++index)
            call += FormatString(L" %s=%d", columns.names[index].c_str(), columns.widths.at(index));
        Note(call);
    }
    void SetScrollState(const String& state) override { Note(L"scroll " + state); }
    void SetExpansionState(const String& state) override { Note(L"expand " + state); }
    void SetSplitState(int perMille) override { Note(FormatString(L"split %d", perMille)); }
    void SetMaxData(int maxData) override { Note(FormatString(L"page %d", maxData)); }
    void SetMaxDataActive(bool active) override { Note(FormatString(L"paging %d", active)); }
    void SetShowTypeInfo(bool show) override { Note(FormatString(L"types %d", show)); }
    void SetShowValueInfo(bool show) override { Note(FormatString(L"values %d", show)); }
    void ToggleMetaInfo() override { Note(L"toggle meta"); }
    void SetFilterFileName(const String& path) override { Note(L"file " + path); }
    int LoadSaveFilterFile(bool load) override { return Note(load ? L"load" : L"save"); }
    void ActivateFilter(bool on) override { Note(FormatString(L"filter %d", on)); }
    int UpdateBranch(CBrowseNode* node) override { return Note(node ? L"refresh branch" : L"refresh"); }

    std::unique_ptr<ITNBConfig> config = CreateTNBConfig();
    ListColumns attributeColumns;
    ListColumns searchColumns;
    String filterFile;
    Calls calls;

private:
    int Note(const String& call)
    {
        calls.emplace_back(call.view());
        return 0;
    }
};

class UserSettings : public testing::Test
{
protected:
    static Calls Read(const String& text, HRESULT expected = S_OK)
    {
        RecordingView target;
        CUserSettingsManager client(&target);
        EXPECT_EQ(ReadTNBUserSettings(text, &client), expected);
        return target.calls;
    }

    static Calls ReadWithin(const String& parent, const String& content)
    {
        return Read(L"<TNBUserSettings><" + parent + L">" + content + L"</" + parent + L"></TNBUserSettings>");
    }

    RecordingView view;
    CUserSettingsManager manager{&view};
};

TEST_F(UserSettings, WritesTheStoredFormat)
{
    // attributeColumns stays empty, and the expected text has no AttributeList.
    view.searchColumns = {300, {L"test.name"}, {200}};
    view.config->SetShowValueInfo(true);
    EXPECT_EQ(Exact(WriteTNBUserSettings(&manager)),
              L"<?xml version='1.0' encoding='UTF-16'?><TNBUserSettings xmlns='" + Exact(kXmlNamespaceHost) +
                  L"/ORV/TNBUserSettings/1_0' Version='1.0'>"
                  L"<SearchList><Columns><ZeroColumn><Width>300</Width></ZeroColumn>"
                  L"<Column><Attribute format='ibx'>test.name</Attribute><Width format='rel'>200</Width></Column>"
                  L"</Columns></SearchList>"
                  L"<BrowseTree><ScrollState format='ibx'>top</ScrollState>"
                  L"<MaxData>100</MaxData><MaxDataActive>true</MaxDataActive><ShowTypeInfo>false</ShowTypeInfo>"
                  L"<ShowValueInfo>true</ShowValueInfo><ShowMetaInfo>false</ShowMetaInfo><SplitState>400</SplitState>"
                  L"<ExpansionState format='ibx'>&quot;a&quot; &lt;b&gt;\n'c'</ExpansionState></BrowseTree>"
                  L"<FilterFileName></FilterFileName><FilterActive>true</FilterActive></TNBUserSettings>");

    // One name now has no width, which makes the whole writing fail with an empty result.
    view.searchColumns.widths.clear();
    EXPECT_TRUE(WriteTNBUserSettings(&manager).empty()) << "a failure must not give half a document";
}

TEST_F(UserSettings, WhatIsWrittenArrivesWholeAndOnceWithTheTreeStatesLast)
{
    view.attributeColumns = {250, {L"a&b", L"test.name"}, {1, 500}};
    view.searchColumns = {300, {L"id"}, {200}};
    view.filterFile = L"C:\\R&D <new>\\a&b.tsf";
    view.config->SetMaxData(15);
    view.config->SetMaxDataActive(false);
    view.config->SetShowTypeInfo(true);
    view.config->SetShowMetaInfo(true);

    // Meta information can only be toggled, so that call comes because the stored true differs
    // from the target's false. The scroll state precedes MaxData in the text, yet it arrives last,
    // after the filter is loaded, the tree refreshed and the expansion restored.
    EXPECT_EQ(Read(WriteTNBUserSettings(&manager)),
              (Calls{L"list 4: 250 a&b=1 test.name=500", L"list 8: 300 id=200", L"page 15", L"paging 0", L"types 1",
                     L"values 0", L"toggle meta", L"split 400", L"file C:\\R&D <new>\\a&b.tsf", L"load", L"refresh",
                     L"filter 1", L"expand \"a\" <b>\n'c'", L"scroll top"}));
}

TEST_F(UserSettings, EveryTextComesBackAsItWasRoundAfterRound)
{
    // Names of a store's instances and attributes may hold what XML cannot: the written text must still be read.
    const String column = L"a\x01"
                          L"b\r\n\xFFFE\xFFFF\xD800|\xDC00|\xD83D\xDE00|\xE000|\xE000"
                          L"0041";
    // The null comes from a counted wstring, because a plain literal passed as a pointer ends at
    // the first null.
    const String file = String(L"c:\\x") + String(std::wstring(1, L'\0')) + L"\x1F.tsf";
    view.attributeColumns = {250, {column}, {500}};
    view.filterFile = file;
    String text = WriteTNBUserSettings(&manager);
    // Equal text after each round shows that the escapes are undone completely and do not pile up.
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_FALSE(text.empty());
        RecordingView target;
        CUserSettingsManager client(&target);
        ASSERT_EQ(ReadTNBUserSettings(text, &client), S_OK) << round;
        EXPECT_EQ(target.calls.front(), L"list 4: 250 " + std::wstring(column.view()) + L"=500") << round;
        EXPECT_NE(std::ranges::find(target.calls, L"file " + std::wstring(file.view())), target.calls.end()) << round;
        // The setters only noted the values, so the view has to be given them before it can serve
        // as the source.
        target.attributeColumns = {250, {column}, {500}};
        target.filterFile = file;
        const String again = WriteTNBUserSettings(&client);
        EXPECT_EQ(Exact(again), Exact(text)) << round;
        text = again;
    }
    // A code unit that XML cannot carry is written as U+E000 and four hex digits, so 0x01 becomes
    // U+E000 followed by 0001. A genuine U+E000 is escaped too; otherwise the name's own U+E000
    // and 0041 would be read back as the letter A. The valid pair D83D DE00 stays as it is, while
    // the lone D800 and DC00 are escaped. The carriage return needs a character reference because
    // XML parsers turn a raw one into a line feed. The literals are split since a hex escape
    // swallows the hex digits that follow it.
    for (const std::wstring_view written : {L"a\xE000"
                                            L"0001b&#xD;\n\xE000"
                                            L"FFFE\xE000"
                                            L"FFFF\xE000"
                                            L"D800|\xE000"
                                            L"DC00|\xD83D\xDE00|\xE000"
                                            L"E000|\xE000"
                                            L"E0000041",
                                            L"c:\\x\xE000"
                                            L"0000\xE000"
                                            L"001F.tsf"})
        EXPECT_NE(text.view().find(written), std::wstring_view::npos) << Exact(text);
}

TEST_F(UserSettings, SkipsValuesThatAreOutOfRangeOrChangeNothing)
{
    // 14 lies just below the smallest page size taken, and 0 and 1000 are the ends of the split
    // range. ShowMetaInfo matches the view already, so nothing is toggled. The MaxData inside
    // Unknown is not a child of BrowseTree and is ignored, and the tree states need the exact
    // format ibx.
    EXPECT_EQ(ReadWithin(L"BrowseTree", L"<MaxData>14</MaxData><MaxDataActive>TRUE</MaxDataActive>"
                                        L"<SplitState>-1</SplitState><SplitState>0</SplitState>"
                                        L"<SplitState>1000</SplitState><SplitState>1001</SplitState>"
                                        L"<ShowMetaInfo>false</ShowMetaInfo><Unknown><MaxData>50</MaxData></Unknown>"
                                        L"<ScrollState>x</ScrollState><ExpansionState format='IBX'>x</ExpansionState>"),
              (Calls{L"split 0", L"split 1000"}));
}

TEST_F(UserSettings, ColumnsInheritNothingFromEachOther)
{
    // The second column lacks the format, so it is dropped and its width 80 does not pass to b. A
    // width of 0 becomes 15, as does the missing zero column.
    EXPECT_EQ(ReadWithin(L"AttributeList",
                         L"<Columns><Column><Attribute format='ibx'>a</Attribute><Width>70</Width></Column>"
                         L"<Column><Attribute>dropped</Attribute><Width>80</Width></Column>"
                         L"<Column><Attribute format='ibx'>b</Attribute><Width>0</Width></Column></Columns>"),
              Calls{L"list 4: 15 a=70 b=15"});
}

TEST_F(UserSettings, ABrokenTextAppliesWhatPrecedesTheError)
{
    // MaxData was passed on before the parser met the broken tag; the scroll state was still
    // waiting for the end and is not applied.
    EXPECT_EQ(
        Read(L"<TNBUserSettings><BrowseTree><ScrollState format='ibx'>x</ScrollState><MaxData>20</MaxData><", E_FAIL),
        Calls{L"page 20"});
}

} // namespace
