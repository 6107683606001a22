/*
 * Checks the lenient reading and writing of tagged text, which need not be well-formed XML. The
 * scanner finds elements one after another, the attribute parser reads what their start tags hold,
 * and the model keeps elements by name. The remaining tests cover the helpers for the file name
 * and the password, which work on a whole text at once.
 */
#include "framework/xml/ParameterTags.h"
#include "framework/xml/TagScanner.h"
#include "framework/xml/ToXMLStream.h"

#include <gtest/gtest.h>

namespace
{

// Logs each element as "[name|attributes|content]", so one string shows both what was found and
// where the scan stopped.
std::wstring Scan(std::wstring_view text, bool trim = false)
{
    std::wstring log;
    for (CTagScanner scanner(text, false, trim); scanner.NextElement();)
        log += L"[" + scanner.GetName() + L"|" + scanner.GetAttributesText() + L"|" + scanner.GetContent() + L"]";
    return log;
}

TEST(TagText, TheScannerVisitsOutermostElementsUntilOneHasNoEnd)
{
    EXPECT_EQ(Scan(L"x<a k=1> <b>2</b> </a> <c></c>"), L"[a|k=1| <b>2</b> ][c||]");
    // Trimming takes spaces and tabs but stops at a line break, which is kept.
    EXPECT_EQ(Scan(L"<a>\t x\n </a><b>  </b>", true), L"[a||x\n][b||]");
    // A line break ends the name, but the attributes after it are not reported.
    EXPECT_EQ(Scan(L"<a\nk=1>2</a>"), L"[a||2]");
    // `<b/>` has no end tag, so the scan stops there and never reaches `<c>`.
    EXPECT_EQ(Scan(L"<a>1</a><b/><c>2</c>"), L"[a||1]");
    for (const wchar_t* text : {L"", L"<", L"><", L"<>", L"<a>1</A>"})
        EXPECT_EQ(Scan(text), L"") << text;

    // With true as the second argument the first element is read at once, without `NextElement`.
    EXPECT_EQ(CTagScanner(L"<a>1</a>", true).GetContent(), L"1");
    EXPECT_EQ(CTagScanner(L"<a k=1>", true).GetName(), L"");
}

TEST(TagText, AttributesAreReadLeniently)
{
    // Attributes come back sorted by name and in double quotes. A word without a value gets an
    // empty one, an open quote runs to the end, and of two names that differ only in case the
    // later value wins.
    const wchar_t* const cases[][2] = {
        {L"b=\"one\ttwo three\" a='x y'", LR"(a="x y" b="one two three")"},
        {L"a = 1  b=two words", LR"(a="1" b="two" words="")"},
        {L"a=\"\" b=\" x\" c=\"open", LR"(a="" b=" x" c="open")"},
        {L"key=1 KEY=2", LR"(key="2")"},
        {L"a=\"1\"\r\n  b=\"x y\"\nc=3\r\n", LR"(a="1" b="x y" c="3")"},
        {L" \t", L""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AttributesToText(ParseAttributes(text)), expected);
}

TEST(TagText, TheModelKeepsTheFirstOfANameUntilItIsSet)
{
    // Element names do differ by case, so `A` and `a` are two entries and `B` is none. Neither the
    // second `<b>` nor `AddTag` replaces the first.
    ToXMLStream model(L"<b k='1'> first </b><b>second</b><a  >&amp;</a><A>capital</A>");
    model.AddTag(L"b", L"third");
    EXPECT_EQ(model.GetValue(L"A"), L"capital");
    EXPECT_EQ(model.GetValue(L"B"), L"");
    EXPECT_EQ(model.ToString(), LR"(<A>capital</A><a >&amp;</a><b k="1">first</b>)");

    EXPECT_TRUE(model.Reparse(L"<b k='1'>old</b>"));
    // Setting a value without attributes drops the old ones, here `k`.
    model.SetValue(L"b", L"new");
    model.SetValue(L"a", L"added", L"k=2");
    EXPECT_EQ(model.ToString(), LR"(<a k="2">added</a><b>new</b>)");

    EXPECT_TRUE(model.Parse(L""));
    EXPECT_FALSE(model.Parse(LR"(C:\bare.atf)"));
    EXPECT_FALSE(model.Parse(L"><c>1</c>"));
}

TEST(TagText, AFileNameIsReadAsItWasWritten)
{
    // The name itself contains "&lt;", so its ampersand must be escaped for the name to come back
    // unchanged.
    const std::wstring name = L" <R&D> &lt;&quot;\" ";
    std::wstring text = L"<a>1</a>";
    WriteFileNameElement(text, name, true);
    EXPECT_EQ(text, LR"(<a>1</a><filename readonly="yes"> &lt;R&amp;D&gt; &amp;lt;&amp;quot;" </filename>)");

    bool readOnly = false;
    EXPECT_EQ(ReadFileNameElement(text, readOnly), name);
    EXPECT_TRUE(readOnly);
    // The value must be "yes" in lower case, though the attribute's name may be in any case.
    // `&quot;` is not decoded.
    EXPECT_EQ(ReadFileNameElement(L"<filename readonly='YES'>&quot;</filename>", readOnly), L"&quot;");
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(ReadFileNameElement(L"<filename ReadOnly=yes></filename>", readOnly), L"");
    EXPECT_TRUE(readOnly);
    // The flag is reset even where there is no element, so the earlier true does not linger.
    EXPECT_EQ(ReadFileNameElement(L"bare.atf", readOnly), L"");
    EXPECT_FALSE(readOnly);
}

TEST(TagText, APasswordIsRequiredWhenNeitherStoredNorEntered)
{
    // An element with an end tag asks for the password unless `s` or `e` is 1; its content does
    // not count.
    for (const wchar_t* text : {L"<pwd></pwd>", LR"(<u>me</u><pwd s="0" e="0">x</pwd>)"})
        EXPECT_TRUE(IsPasswordRequired(text)) << text;
    for (const wchar_t* text : {L"", LR"(<pwd s="0"/>)", LR"(<pwd s="1"></pwd>)", LR"(<pwd s="0" E="1">x</pwd>)"})
        EXPECT_FALSE(IsPasswordRequired(text)) << text;
}

TEST(TagText, OnlyAnUnsavedPasswordIsStripped)
{
    // Both the content and the `e` of the password go, while the same attribute on other elements
    // stays. An `s` of 1 protects the content.
    const wchar_t* const cases[][2] = {
        {LR"(<pwd s="0" e="1" c="1">secret</pwd><u e="1">me</u>)", LR"(<pwd s="0" c="1"></pwd><u e="1">me</u>)"},
        {LR"(<pwd>secret</pwd><u e="1">me</u>)", LR"(<pwd></pwd><u e="1">me</u>)"},
        {L"<pwd e=1>secret</pwd>", L"<pwd></pwd>"},
        {L"<pwd e=>secret</pwd>", L"<pwd></pwd>"},
        {L"<pwdhint>pet</pwdhint><pwd e='1'>secret</pwd>", L"<pwdhint>pet</pwdhint><pwd></pwd>"},
        {L"<a/><pwd>secret</pwd>", L"<a/><pwd></pwd>"},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(StripUnsavedPassword(text), stripped);
    for (const wchar_t* text : {LR"(<pwd s="1" e="1">secret</pwd>)", LR"(<pwd e="1"/>)", L"<pwd", L"none"})
        EXPECT_EQ(StripUnsavedPassword(text), text);
}

} // namespace
