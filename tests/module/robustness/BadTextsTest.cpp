// The readers that need nothing but their input.

#include "automation/Conversion.h"
#include "base/datacache/ToConvertDa.h"
#include "base/hv/orv/PasswordTags.h"
#include "base/hv/qar/AutoBuffer.h"
#include "base/hv/util/conv/FormatNumber.h"
#include "base/hv/util/conv/NumericFormat.h"
#include "base/hv/util/conv/TimeFormat.h"
#include "browser/model/AttributePath.h"
#include "browser/model/DateTimeText.h"
#include "browser/model/Properties.h"
#include "framework/xml/ParameterTags.h"
#include "framework/xml/TagScanner.h"
#include "framework/xml/ToXMLStream.h"
#include "module/robustness/Reader.h"
#include "stores/config/FileFilters.h"
#include "stores/easyplugin/ILMParamSettingsClient.h"
#include "stores/easyplugin/ParameterizationXml.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace DataCache;
using namespace hv::util::conv;

namespace
{

constexpr double kNumbers[] = {0, -1.5, 9.9999999999, 1e-320, 63'876'762'133.25, -1e18, 1.7e308, INFINITY, NAN};
constexpr cValTypDa kValueTypes[] = {eByteDa, eI16Da, eI32Da, eI64Da, eR32Da, eR64Da,
                                     eTimeDa, eU64Da, eU32Da, eU16Da, eI8Da};

bool ReadParameterization(std::wstring_view input)
{
    CILMParamSettingsClient settings;
    const HRESULT result = ReadEasyPluginParameterization(String(input), settings);
    // Written even if reading failed, so settings that were filled only in part must not upset the
    // writer.
    WriteEasyPluginParameterization(settings);
    return SUCCEEDED(result);
}

bool ReadParameterText(std::wstring_view input)
{
    bool readOnly = false;
    // The calls up to the loop are made only to see that they cope with the text. The result of
    // the function comes from the XML parser alone.
    ReadFileNameElement(input, readOnly);
    GetPwdFlagS(input);
    IsPasswordRequired(input);
    StripUnsavedPassword(input);
    hv::orv::StripPasswords(input);
    // Attributes, name and content are joined and parsed as attributes, so that the attribute
    // parser also meets text from outside a tag's attributes.
    for (CTagScanner scanner(input, false, true); scanner.NextElement();)
        AttributesToText(ParseAttributes(scanner.GetAttributesText() + scanner.GetName() + scanner.GetContent()));

    ToXMLStream stream;
    const bool parsed = stream.Parse(input);
    // Also called after a failed parse, on whatever the stream holds by then.
    stream.ToString();
    return parsed;
}

bool ReadColumnSettings(std::wstring_view input)
{
    CProperties properties;
    properties.SetText(String(input));
    const String paths = properties.SetValue(L"attributes", L"name");
    for (const String& path : SplitEscapedList(paths))
        ParseAttributePath(path);

    String widths;
    int first = 0;
    std::vector<int> rest;
    const bool found = properties.GetValue(L"widths", &widths);
    // Runs even if no widths were found, so the list parser must take an empty text as well. Only
    // found decides the result.
    ParseIntList(widths, first, rest);
    return found;
}

bool ReadFileFilters(std::wstring_view input)
{
    // Nothing here reports a refusal, so every input counts as read.
    WriteFileFilters(nullptr, String(input), L"*.dat", L"Data");
    return true;
}

bool ReadNumberFormat(std::wstring_view input)
{
    for (const double number : kNumbers)
        FormatNumber(number, input);

    ToConvertDa converter;
    for (const cValTypDa type : {eI32Da, eI64Da, eR64Da, eTimeDa})
    {
        // The result is ignored, so the conversion below also runs after a format that was
        // refused.
        std::ignore = converter.SetFormat(String(input), type);
        // The bytes of this one time stamp are read as each type in turn. It must therefore be no
        // smaller than the widest of them, which takes 8 bytes.
        const TimeStamp anyBits(2024, 3, 4, 9, 2, 13, 250, 0, 0);
        String text;
        std::ignore = converter.Convert(&text, eStringDa, &anyBits, type, 1);
    }
    return true;
}

bool ReadNumberText(std::wstring_view input)
{
    // The input is a view and need not end with a null, so the calls that take no length get this
    // copy.
    const String text(input);
    const auto format = CreateNumericFormat();
    // Lets the commas in "-1,234.5e+10" be read as group separators.
    format->SetGroupSeparator(L',');
    format->ToDouble(input.data(), input.size());
    format->ToLong(input.data(), input.size());
    format->ToInt64(input.data(), input.size());

    const wchar_t* end = nullptr;
    format->ToDouble(text.c_str(), &end);
    format->ToInt64(text.c_str(), &end);
    // The end must lie within the text. It may point at the terminator, but not beyond it.
    EXPECT_TRUE(end >= text.c_str() && end <= text.c_str() + text.length());

    const ToConvertDa converter;
    for (const cValTypDa type : kValueTypes)
    {
        // Used as the target for every type in the list, so it has to be as large as the largest
        // of them.
        TimeStamp roomForAny;
        std::ignore = converter.Convert(&roomForAny, type, &text, eStringDa, 1);
    }
    return true;
}

/// A format, a "|", and a text in that format.
bool ReadTimeFormat(std::wstring_view input)
{
    // Without a bar, find gives npos and min turns that into the size, so all of the input is the
    // format and the text is empty. "ab|cd" gives bar 2, the format "ab" and the text "cd"; for
    // "abcd" bar is 4, and the second min keeps the start from going past the end.
    const std::size_t bar = std::min(input.find(L'|'), input.size());
    const String picture(input.substr(0, bar));
    const std::wstring_view text = input.substr(std::min(bar + 1, input.size()));
    // The same picture is tried in both kinds of format, and as the second argument next to a
    // fixed one.
    for (const auto& format :
         {CreateTimeFormat(picture), CreateTimeFormat_1_3(picture), CreateTimeFormat(L"JJJJ-MM-TT", picture)})
    {
        TimeComponents time;
        String written;
        format->ParseText(time, text.data(), text.size());
        // Formats whatever ParseText has left in time, even if the text did not match.
        format->Format(time, written);
    }
    // Years in std::tm count from 1900 and months from 0, so this is 4 January 2024.
    FormatTimeFields(SplitIntoLetterRuns(picture), std::tm{.tm_mday = 4, .tm_year = 124});
    return true;
}

bool ReadTimeText(std::wstring_view input)
{
    FormatDateTimeText(ParseDateTimeText(input));

    const TimeStamp time(ToBytes(input).c_str());
    // One character more than the length passed to Format, which leaves room for a terminator.
    std::vector<char> written(TimeStamp::kTextLength + 1);
    time.Format(TimeStamp::kTextLength, written.data());
    time.ToDate();

    Variant value;
    String text;
    // The variant is turned back into text only if the first conversion succeeded.
    return SUCCEEDED(TextToTimeVariant(String(input), value)) && SUCCEEDED(VariantToText(value, text));
}

// Widens each byte to one character, so that a mutation of the text changes single bytes when
// ToBytes turns it back.
template <class Value>
std::wstring Serialised(const Value& value)
{
    std::vector<std::uint8_t> bytes(value.SerializedSize());
    std::uint8_t* cursor = bytes.data();
    value.Serialize(cursor, cursor + bytes.size());
    return {bytes.begin(), bytes.end()};
}

/// A reader of bytes into a value that outlasts each input.
template <class Value, class Deserialize>
Reader SerialisedReader(const char* name, const Value& sample, Deserialize deserialize)
{
    // Shared, because both functions in the reader work on this value and live on after this call
    // has returned. As it is never reset, each input is read into what the last one left.
    const auto value = std::make_shared<Value>();
    const auto read = [=, fenced = std::make_shared<FencedCopy>()](std::wstring_view input) {
        // The result of ToBytes is gone after this statement, so the pointers below must point
        // into the fenced copy, which the lambda keeps alive.
        const std::string_view bytes = fenced->Of(ToBytes(input));
        const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
        deserialize(*value, begin, begin + bytes.size());
        return true;
    };
    return {name, {Serialised(sample)}, read, [=] { return Serialised(*value); }};
}

std::vector<Reader> Readers()
{
    const auto fromLine = [](auto& value, const std::uint8_t* begin, const std::uint8_t* end) {
        value.Deserialize(begin, end);
    };
    // Starts at the length modulo 4: 20 bytes are read from offset 0, and 21 from offset 1. An
    // empty input starts at its end, which is also its beginning.
    const auto fromRing = [](auto& value, const std::uint8_t* begin, const std::uint8_t* end) {
        // An input that has grown or shrunk is read from another place, and may then wrap around.
        const std::uint8_t* cursor = begin + (end - begin) % 4;
        value.Deserialize(begin, end, cursor);
    };
    // The length is passed because the first byte is zero, where a terminated string would already
    // end.
    const hv::qar::AutoBuffer buffer("\0\1\2 some 16 bytes", 16);

    // Each entry becomes a test of its own. Samples follow the form that their function expects,
    // such as the bar between format and text for TimeFormat, and a new reader needs only another
    // entry here.
    return {
        {"Parameterization",
         {L"<?xml version='1.0' encoding='UTF-16'?><easypluginparameterization version='1.0'>"
          L"<easypluginname>CSV</easypluginname><programlanguage>VBScript</programlanguage>"
          L"<programfilename>CSV.vbs</programfilename><lastexporttime>3786912000</lastexporttime><templateparameters>"
          L"<templateparameter><name>rate</name><type>%10</type><required>false</required>"
          L"<defaultvalue>1.5</defaultvalue></templateparameter><templateparameter plugininterpreted='true'>"
          L"<name>map</name><type>table</type><configfile>map.ini</configfile></templateparameter>"
          L"</templateparameters></easypluginparameterization>"},
         &ReadParameterization},
        {"ParameterText",
         {LR"(<filename readonly="yes">C:\R&amp;D\run 1.atf</filename>)",
          LR"(<server port=80 a='b c'> north </server><user>guest</user><pwd s="0" e="1">secret</pwd>)"},
         &ReadParameterText},
        {"ColumnSettings",
         {L"attributes=started,test.name,a%2eb%25;widths=150,200,300,350;split=500;"},
         &ReadColumnSettings},
        {"FileFilters", {L"*.dat; *.mp4;*.txt"}, &ReadFileFilters},
        {"NumberFormat",
         {L"SDDD.DD", L"|md.dddesdd", L"ZZ.ZZeSZ", L"dd.mm.YYYY hh:nn:ss.QQQ 'at' TTT WW", L"'0x'$$$$", L"BBBBBBBB",
          L"%-12.5g V", L"%08lld", L"%#40.30x", L"%Y-%m-%d %I:%M:%S %p"},
         &ReadNumberFormat},
        {"NumberText", {L"-1,234.5e+10", L" 9223372036854775807 7", L"-INF", L"04.03.2024 09:02:13"}, &ReadNumberText},
        {"TimeFormat",
         {L"DD.MM.YYYY hh:mm:ss.ffff|04.03.2024 09:02:13.2500", L"M/D/YY h:mm pp|3/4/24 12:02 pm",
          L"JMTsmhfpP|2024-03-04"},
         &ReadTimeFormat},
        {"TimeText", {L"20240304090213250000000", L"03/04/2024 09:02:13"}, &ReadTimeText},
        SerialisedReader("NarrowString", hv::qar::NarrowString("Brake fade 17"), fromLine),
        SerialisedReader("WideString", String(L"20 \u00B0C for 17 \u20AC \U0001F697"), fromLine),
        SerialisedReader("Buffer", buffer, fromLine),
        SerialisedReader("RingBuffer", buffer, fromRing),
    };
}

using BadTexts = testing::TestWithParam<Reader>;

TEST_P(BadTexts, GiveAResultOrAnError)
{
    FeedMutations(GetParam());
}

// Each test gets its name from the printed form of its Reader, so these names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, BadTexts, testing::ValuesIn(Readers()), testing::PrintToStringParamName());

} // namespace
