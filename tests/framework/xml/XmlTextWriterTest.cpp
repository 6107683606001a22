/*
 * Builds small documents with a CXmlTextWriter and compares the exact text that comes out: what is
 * escaped, what is silently dropped and what is refused with an exception. Two tests also hand the
 * text to ParseXmlText, where the callbacks of a CElementState collect the attribute and the
 * content, to show that a value survives the way out and back.
 */
#include "framework/xml/XmlTextWriter.h"

#include "base/hv/orv/Exception.h"
#include "framework/xml/ElementState.h"
#include "framework/xml/XmlParser.h"
#include "main/Text.h"

#include <gtest/gtest.h>

namespace
{

const std::wstring kDeclaration = L"<?xml version='1.0' encoding='UTF-16'?>";

// Folds code and message into one text, so that a single comparison checks both. An exception of
// another type passes through and fails the test.
template <class Action>
std::wstring RefusalOf(Action action)
{
    try
    {
        action();
        return L"accepted";
    }
    catch (const hv::orv::Exception& error)
    {
        return std::to_wstring(error.GetCode()) + L" " + error.GetText().c_str();
    }
}

TEST(XmlTextWriter, WritesContentAndClosesWhatIsOpen)
{
    CXmlTextWriter writer;
    // With no element open, these three calls neither throw nor leave a trace in the expected
    // text.
    writer.AddText(L"outside");
    writer.AddAttribute(L"outside", L"1");
    writer.EndElement();
    writer.StartElement(L"a");
    writer.AddAttribute(L"v", L"<>&\"'");
    writer.AddText(L"<>&\"'");
    writer.AddTextElement(L"empty", L"");
    // Below the 32-bit minimum of -2147483648, so a narrowed value would show.
    writer.AddIntegerElement(L"n", -5000000000);
    writer.AddBoolElement(L"f", false);
    writer.StartElement(L"b");
    writer.AddCData(L"<&>");
    writer.StartElement(L"c");
    // Without content, c closes as an empty tag, while AddTextElement with an empty string writes
    // both tags.
    writer.AddAttribute(L"v", L"");

    const std::wstring expected = kDeclaration +
                                  LR"(<a v="&lt;>&amp;&quot;'">&lt;&gt;&amp;&quot;'<empty></empty>)"
                                  LR"(<n>-5000000000</n><f>false</f><b><![CDATA[<&>]]><c v=""/></b></a>)";
    EXPECT_EQ(Exact(writer.GetResult()), expected);
    // GetResult has closed c, b and a, so this falls outside the root and is dropped. Asking for
    // the single-quoted form must not change later results either.
    writer.AddCData(L"outside");
    writer.GetResultSingleQuoted();
    EXPECT_EQ(Exact(writer.GetResult()), expected);
}

TEST(XmlTextWriter, AnApostropheSurvivesTheSingleQuotedResult)
{
    const std::wstring value = L"'it's' \"x\"";
    CXmlTextWriter writer;
    writer.StartElement(L"a");
    writer.AddAttribute(L"v", value);
    writer.AddText(value);
    const String text = writer.GetResultSingleQuoted();
    // Only the attribute needs its apostrophes escaped, since they would end it; in the content
    // they stay.
    EXPECT_EQ(Exact(text), kDeclaration + L"<a v='&apos;it&apos;s&apos; &quot;x&quot;'>'it's' &quot;x&quot;</a>");

    std::wstring read;
    const auto root = MakeObject<CElementState>();
    root->OnStart([&](const AttributeList& attributes) { read = attributes.getValue(L"v"); });
    root->OnText([&](const String& content) { read += content; });
    EXPECT_EQ(ParseXmlText(text, L"a", root.get()), S_OK);
    EXPECT_EQ(read, value + value);
}

TEST(XmlTextWriter, AnAttributeKeepsItsTabsAndLineBreaks)
{
    // A reader makes a blank of each that stands as it is in an attribute.
    const std::wstring value = L"a\tb\nc\r\nd\re  f";
    CXmlTextWriter writer;
    writer.StartElement(L"a");
    writer.AddAttribute(L"v", value);
    writer.AddText(value);
    const String text = writer.GetResult();
    // In content only the carriage return needs a reference, because an XML reader turns a bare CR
    // or CR LF into LF.
    EXPECT_EQ(Exact(text), kDeclaration + L"<a v=\"a&#x9;b&#xA;c&#xD;&#xA;d&#xD;e  f\">a\tb\nc&#xD;\nd&#xD;e  f</a>");

    std::wstring attribute, content;
    const auto root = MakeObject<CElementState>();
    root->OnStart([&](const AttributeList& attributes) { attribute = attributes.getValue(L"v"); });
    root->OnText([&](const String& read) { content += read; });
    EXPECT_EQ(ParseXmlText(text, L"a", root.get()), S_OK);
    EXPECT_EQ(attribute, value);
    EXPECT_EQ(content, value);
}

TEST(XmlTextWriter, RefusesMisuseAndWritesNothingForIt)
{
    CXmlTextWriter writer;
    writer.StartElement(L"a");
    writer.AddAttribute(L"v", L"1");
    EXPECT_EQ(RefusalOf([&] { writer.StartElement(L"b c"); }), L"-1004 (51): illegal tagName");
    EXPECT_EQ(RefusalOf([&] { writer.AddAttribute(L"w x", L""); }), L"-1004 (78): illegal attribute name");
    // Names clash even when they differ only in case: V is refused after v.
    EXPECT_EQ(RefusalOf([&] { writer.AddAttribute(L"V", L""); }), L"-1004 (94): attribute name already used");
    EXPECT_EQ(RefusalOf([&] { writer.AddCData(L"x]]>"); }), L"-1004 (136): invalid cdata string");
    // The refused calls have left the start tag of a open, so an attribute still fits.
    writer.AddAttribute(L"w", L"2");
    // Even an empty text ends the start tag, hence the refusal below and the separate end tag in
    // the result.
    writer.AddText(L"");
    EXPECT_EQ(RefusalOf([&] { writer.AddAttribute(L"x", L""); }), L"-1004 (75): wrong place for attribute");
    writer.EndElement();
    EXPECT_EQ(RefusalOf([&] { writer.StartElement(L"b"); }),
              L"-1001 (46): tried to create a second root elemenet. not allowed in XML!");
    EXPECT_EQ(Exact(writer.GetResult()), kDeclaration + LR"(<a v="1" w="2"></a>)");
}

} // namespace
