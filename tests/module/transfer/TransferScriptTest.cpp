#include "Blocks.h"
#include "base/UniqueHandle.h"
#include "main/Paths.h"
#include "main/Text.h"
#include "module/transfer/ClipboardFormats.h"
#include "support/Exports.h"
#include "support/Script.h"
#include "support/Stores.h"

#include <runtime/Configuration.h>
#include <runtime/Container.h>

using namespace std::string_literals;

namespace
{

class TransferScript : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(Call("DllRegisterServer"), S_OK); }
    void TearDown() override { EXPECT_EQ(Call("DllUnregisterServer"), S_OK); }

    /// The script finds the test server in `objects`, and the root of the sample store in `root`.
    static ScriptOutput Run(const std::string& script)
    {
        const std::string path = hv::qar::NarrowString(SourcePath(L"examples\\data\\sample.store")).c_str();
        return RunScript("path = \"" + path + R"("
            Set objects = CreateObject("Test.ScriptObjects.1")
            Set store = CreateObject("ORV.Runtime.1").OpenStore(path)
            Set root = CreateObject("PORV.DataModel.1").OpenSimplifiedStore(store).Children(1)

            Sub Complain()
                WScript.Echo Err.Description
                Err.Clear
            End Sub
        )" + script);
    }

private:
    HRESULT Call(const char* name) const { return FindExport<HRESULT WINAPI()>(m_server.get(), name)(); }

    UniqueLibrary m_server{LoadLibraryW(BinPath(L"test_script_objects.dll").c_str())};
};

TEST_F(TransferScript, FillsWalksAndEmptiesATransportCollection)
{
    EXPECT_EQ(Run(R"(
            Set transport = objects.NewTransport()
            transport.Add(1, "Text").Text = "plain"
            transport.Add(1, "Markup").Text = "<b>"
            transport.Add 0, "ignored"
            name = "markup"
            WScript.Echo transport(1).Text & " " & transport(name).Text

            On Error Resume Next
            transport.Add 1, "TEXT"
            Complain
            transport.Remove "Missing"
            Complain
            transport.Item transport
            Complain
            On Error GoTo 0

            For Each item In transport
                transport.Remove item.FormatIdentifier
                WScript.Echo item.DataType & " " & item.FormatIdentifier & " " & transport.Count
            Next

            Set transport = root.TransportDataCollection
            transport.Add(1, "Text").FormatIdentifier = "Note"
            For Each item In transport
                WScript.Echo item.FormatIdentifier
            Next
        )"),
              (ScriptOutput{"plain <b>", "The text NULL is not a valid value for the argument Name of the method Add.",
                            "The index Missing does not correspond to an element of the collection.",
                            "The argument passed to Item must be either a string or an integer.", "1 Text 2",
                            "1 Markup 1", "0 HV ORV Address Beam Stream 0", "HV ORV Address Beam Stream", "Note"}));
}

TEST_F(TransferScript, EditsAMenuAndEmptiesItDuringAWalk)
{
    EXPECT_EQ(Run(R"(
            Set menu = objects.NewMenu()
            tag = "first"
            menu.Add("Open", 7).Tag = tag
            tag = "changed"
            menu.Add "Close", "8"
            menu(2).Enable = False
            menu(2).Check = 5
            Set menu(2).Tag = root

            WScript.Echo menu(1).Tag & " " & menu(2).Tag.Name
            For Each point In menu
                menu.RemoveAll
                WScript.Echo point.ID & " " & point.Text & " " & CInt(point.Enable) & " " & CInt(point.Check)
            Next

            On Error Resume Next
            menu.Remove 1
            Complain
        )"),
              (ScriptOutput{"first Cold stop", "7 Open -1 0", "8 Close 0 -1",
                            "The index 1 does not correspond to an element of the collection."}));
}

TEST_F(TransferScript, ReadsPropertiesAndTimesThatOutliveTheirElement)
{
    EXPECT_EQ(Run(R"(
            Set properties = objects.PropertiesOf(root)
            Set root = Nothing
            Set store = Nothing
            Set objects = Nothing

            For Each item In properties
                If IsObject(item.Value) Then Set stamp = item.Value
                walked = walked + 1
            Next
            WScript.Echo CStr(walked = properties.Count) & " " & properties("name").Value

            stamp.VariantDate = 2.5
            stamp.Millisecond = 11
            stamp.Year = stamp.Year + 100
            WScript.Echo stamp.Year & " " & stamp.Day & " " & stamp.Hour & " " & stamp.Millisecond

            On Error Resume Next
            stamp.Month = -1
            Complain
            properties("name").Value = "other"
            Complain
            properties.Remove 1
            Complain
        )"),
              (ScriptOutput{
                  "True Cold stop", "2000 1 12 11",
                  "The value -1 is outside the valid range of arguments for the property Month.",
                  "The property name is a read-only property.",
                  "You only can call properties and methods that modify the contents of an object for loaded data."}));
}

TEST_F(TransferScript, RemovesPropertiesOfAnElementDuringAWalk)
{
    EXPECT_EQ(Run(R"(
            Set properties = root.ChannelGroups.Add("Results").Properties
            properties.Add "unit", "N"
            properties.Add "gain", 2
            For Each item In properties
                If Not item.Default Then
                    WScript.Echo item.Name & " " & item.Value
                    properties.Remove item.Name
                End If
            Next
            WScript.Echo CStr(properties.Exists("gain")) & " " & properties("name").Value
        )"),
              (ScriptOutput{"unit N", "gain 2", "False Results"}));
}

TEST_F(TransferScript, WhatOneProcessCopiesAnotherReadsAfterItHasEnded)
{
    Run(R"(
        Set transport = objects.TransportOf(root)
        transport.Add(1, "Text").Text = "copied"
        objects.Copy transport
    )");

    ComPtr<IDataObject> data;
    ASSERT_EQ(OleGetClipboard(data.put()), S_OK);
    EXPECT_EQ(BlockOf(*data, CF_UNICODETEXT), BytesOf(L"copied\0"s));

    const auto container = CreateContainerFromDataObject(data.get(), TestEnvironment().get());
    ASSERT_EQ(container->Count(), 1);
    EXPECT_EQ(Exact(Query<IConfigurationNode>(container->Item(0))->GetText(L"name")), L"Cold stop");

    ComPtr<hv::orv::IQueryConditionList> conditions;
    ASSERT_EQ(ReadConditionsFromDataObject(data.get(), conditions.put()), S_OK);
    ASSERT_EQ(conditions->Count(), 1);
    EXPECT_EQ(Exact(Adopt(conditions->Item(0))->GetEntity()), L"Element");
    OleSetClipboard(nullptr);
}

} // namespace
