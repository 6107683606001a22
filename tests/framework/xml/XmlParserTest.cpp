/*
 * Checks the parser that feeds a tree of element states, using a root and one child whose
 * callbacks write to a log. Each test parses a text and compares the result code and the log,
 * which shows what arrived and in which order. The cases cover joining of text, encodings, unknown
 * elements, malformed input, exceptions, doctypes, typed values and repeated attributes. Callbacks
 * stay registered from one parse to the next, but the log starts afresh.
 */
#include "framework/xml/XmlParser.h"

#include "base/hv/qar/osdep/WholeFile.h"
#include "framework/xml/ElementState.h"
#include "main/TempFolder.h"
#include "main/Text.h"

#include <gtest/gtest.h>

namespace
{

/// Reads `<root>` with its children `<item>`, and logs what arrives.
class XmlParser : public testing::Test
{
protected:
    XmlParser()
    {
        // The dot shows that the root was closed, so a log without one means that parsing ended
        // early or that no root matched.
        m_root->OnEnd([this] { m_log += L"."; });
        m_item.OnText([this](const String& text) { m_log += L"[" + text + L"]"; });
    }

    HRESULT Parse(const String& text)
    {
        m_log.clear();
        return ParseXmlText(text, L"root", m_root.get());
    }

    // Release returns the count that is left, which is the one from before the call.
    static std::uint32_t ReferencesOf(ISAXState& state)
    {
        state.AddRef();
        return state.Release();
    }

    const ComPtr<CElementState> m_root = MakeObject<CElementState>();
    // Refers into the tree that `m_root` holds, so it has to be declared after it.
    CElementState& m_item = m_root->Element(L"item");
    std::wstring m_log;
};

TEST_F(XmlParser, GivesEachOccurrenceItsWholeText)
{
    // Entity, CDATA, character reference and surrogate pair arrive joined as one text. The unknown
    // `<x>` inside adds nothing, and the empty item still gives its "[]".
    EXPECT_EQ(
        Parse(L"<root><item> a&amp;<![CDATA[<b>]]><x>no</x>&#x4E2D;\U0001F600</item><item/><item>c</item></root>"),
        S_OK);
    EXPECT_EQ(m_log, L"[ a&<b>\u4E2D\U0001F600][][c].");

    const String longText(100000, L'x');
    EXPECT_EQ(Parse(L"<root><item>" + longText + L"</item></root>"), S_OK);
    // Compared within EXPECT_TRUE, so that a failure does not print 100000 characters.
    EXPECT_TRUE(m_log == Exact(L"[" + longText + L"]."));
}

TEST_F(XmlParser, ReadsUtf16WhateverTheTextDeclares)
{
    // The text is UTF-16 in memory, so a declaration of UTF-8 must not change how it is read.
    for (const wchar_t* prolog : {L"", L"\n", L"\uFEFF", L"<?xml version='1.0' encoding='UTF-16'?>",
                                  L"\uFEFF<?xml version='1.0'?>", L"<?xml version='1.0' encoding='UTF-8'?>"})
    {
        EXPECT_EQ(Parse(prolog + String(L"<root><item>\u00E4</item></root>")), S_OK) << prolog;
        EXPECT_EQ(m_log, L"[\u00E4].");
    }
}

TEST_F(XmlParser, SkipsUnknownElementsWithEverythingInThem)
{
    // An item counts only directly under the root and under its exact name, so the nested, the
    // capitalised and the prefixed one are passed over.
    EXPECT_EQ(Parse(L"<root><other><item>1</item></other><Item>2</Item><x:item>3</x:item><item>4</item></root>"), S_OK);
    EXPECT_EQ(m_log, L"[4].");
    // The outermost element has another name, so the inner root is not looked for, yet the text is
    // well-formed and succeeds.
    EXPECT_EQ(Parse(L"<Root><root><item>1</item></root></Root>"), S_OK);
    EXPECT_EQ(m_log, L"");
}

TEST_F(XmlParser, AMalformedTextFailsAfterWhatPrecedesTheError)
{
    for (const wchar_t* text : {L"", L"x", L"<", L"<root>", L"<root/><root/>", L"<root a='1' a='2'/>", L"</root>"})
        EXPECT_EQ(Parse(text), E_FAIL) << text;

    EXPECT_EQ(Parse(L"<root><item>1</item><item>2</root>"), E_FAIL);
    // The first item was delivered before the error was met, but the root never ended, so there is
    // no dot.
    EXPECT_EQ(m_log, L"[1]");
    // A failed parse must give back its references too. The same states then serve for the next
    // one.
    EXPECT_EQ(ReferencesOf(*m_root), 1u);
    EXPECT_EQ(ReferencesOf(m_item), 1u);

    EXPECT_EQ(Parse(L"<root><item>3</item></root>"), S_OK);
    EXPECT_EQ(m_log, L"[3].");
}

TEST_F(XmlParser, WhatAStateThrowsReachesTheCaller)
{
    // The exception has to cross the parser and come out as the type that was thrown, with no
    // reference left behind.
    m_item.OnStart([](const AttributeList&) { throw std::logic_error("refused"); });
    EXPECT_THROW(Parse(L"<root><item/></root>"), std::logic_error);
    EXPECT_EQ(ReferencesOf(m_item), 1u);
}

TEST_F(XmlParser, ADoctypeOpensNoFile)
{
    const TempFolder folder;
    // Writes a file and returns its path in quotes, ready to stand behind SYSTEM.
    const auto store = [&](const wchar_t* name, std::string_view bytes) {
        hv::qar::osdep::ReplaceFileContents(folder.Path(name), bytes.data(), bytes.size());
        return L"'" + folder.Path(name) + L"'";
    };
    const String secret = store(L"secret.txt", "secret");
    const String dtd = store(L"outside.dtd", "<!ENTITY e 'secret'>");

    // Three ways to name a file: an entity, the external subset, and a parameter entity that pulls
    // in declarations.
    for (const String& doctype :
         {L"<!DOCTYPE root [<!ENTITY e SYSTEM " + secret + L">]>", L"<!DOCTYPE root SYSTEM " + dtd + L">",
          L"<!DOCTYPE root [<!ENTITY % p SYSTEM " + dtd + L">%p;]>"})
    {
        EXPECT_EQ(Parse(doctype + L"<root><item>&e;</item></root>"), E_FAIL);
        EXPECT_EQ(m_log, L"");
        // The doctype itself is accepted as long as none of its entities is used.
        EXPECT_EQ(Parse(doctype + L"<root><item>plain</item></root>"), S_OK);
        EXPECT_EQ(m_log, L"[plain].");
    }
}

TEST_F(XmlParser, ADoctypeDefinesNoEntities)
{
    String doctype = L"<!DOCTYPE root [<!ENTITY e0 'ha'>";
    // Each level doubles the one below, so e40 would stand for 2^40 copies of "ha". It must be
    // refused instead of expanded, in text as well as in an attribute.
    for (int level = 1; level <= 40; ++level)
        doctype += FormatString(L"<!ENTITY e%d '&e%d;&e%d;'>", level, level - 1, level - 1);
    EXPECT_EQ(Parse(doctype + L"]><root><item>&e40;</item></root>"), E_FAIL);
    EXPECT_EQ(Parse(doctype + L"]><root a='&e40;'/>"), E_FAIL);
    EXPECT_EQ(Parse(doctype), E_FAIL);
    EXPECT_EQ(Parse(L"<!DOCTYPE root"), E_FAIL);
}

TEST_F(XmlParser, ARequiredAttributeSelectsOccurrences)
{
    // The value is compared exactly, so "IBX" is skipped along with an item that has no format,
    // and so are their children. The log has "inner" before "[1]" because an item's text is given
    // only when the item ends.
    m_item.Requiring(L"format", L"ibx").Element(L"inner").OnEnd([this] { m_log += L"inner"; });
    EXPECT_EQ(
        Parse(L"<root><item format='ibx'>1<inner/></item><item format='IBX'>2</item><item>3<inner/></item></root>"),
        S_OK);
    EXPECT_EQ(m_log, L"inner[1].");
}

TEST_F(XmlParser, TypedCallbacksPassOverWhatIsNoValue)
{
    m_root->Element(L"b").OnBool([this](bool value) { m_log += value ? L"T" : L"F"; });
    m_root->Element(L"n").OnInteger([this](int value) { m_log += L" " + std::to_wstring(value); });
    // Of the booleans just "true" and "false" count, with no space or capital. An integer is read
    // up to the first character that does not fit, so " -12px" is -12 and "x" is 0, while the
    // empty element is passed over. 4294967311 is 2^32 + 15 and is held at the largest int instead
    // of wrapping to 15.
    EXPECT_EQ(Parse(L"<root><b>true</b><b>True</b><b> true</b><b>1</b><b/><b>false</b>"
                    L"<n> -12px</n><n/><n>x</n><n>4294967311</n></root>"),
              S_OK);
    EXPECT_EQ(m_log, L"TF -12 0 2147483647.");
}

} // namespace

TEST_F(XmlParser, ATagOfManyAttributesGivesEachAndRefusesARepeatedName)
{
    constexpr int kAttributes = 300;
    // Gives attribute number `repeatedAt` the name of number `repeatedFrom`: (0, 99) names the
    // hundredth one a0. With -1 no name is repeated.
    const auto tagWith = [](int repeatedFrom, int repeatedAt) {
        String attributes;
        for (int index = 0; index < kAttributes; ++index)
            attributes += FormatString(L" a%d='%d'", index == repeatedAt ? repeatedFrom : index, index);
        return L"<root><item" + attributes + L"/></root>";
    };
    m_item.OnStart([this](const AttributeList& attributes) {
        for (const wchar_t* name : {L"a0", L"a99", L"a100", L"a101", L"a299"})
            m_log += String(attributes.getValue(name)) + L" ";
    });

    EXPECT_EQ(Parse(tagWith(-1, -1)), S_OK);
    EXPECT_EQ(m_log, L"0 99 100 101 299 [].");

    // Names are compared one by one up to the hundredth, and in a table beyond.
    const struct
    {
        int first;
        int repeated;
    } repeats[] = {{0, 1}, {0, 99}, {98, 99}, {0, 100}, {99, 100}, {0, 101}, {100, 101}, {0, 299}, {150, 250}};
    for (const auto [first, repeated] : repeats)
        EXPECT_EQ(Parse(tagWith(first, repeated)), E_FAIL) << first << " repeated at " << repeated;
}
