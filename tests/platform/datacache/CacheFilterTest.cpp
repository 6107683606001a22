/*
 * Tests filters on the cache: which instances pass an expression, which expressions are refused,
 * and how filters are saved and applied to pages of instances. Most tests write a filter file,
 * load it and compare the names of the passing instances in their listed order. The fixture starts
 * with a shared archive, and tests that need special values replace it with a small store of their
 * own. A refused filter leaves the former one in force, which several tests rely on.
 */
#include "main/Text.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

using namespace DataCache;
using namespace std::string_literals;

namespace
{

class CacheFilter : public testing::Test
{
protected:
    ToEntityDa& Entity(std::wstring_view name) const { return *m_cache->GetEntityByName(name); }

    /// The names of the instances that pass an expression in the form of a filter file; "refused" if it is.
    std::wstring Passing(const std::string& entity, const std::string& expression) const
    {
        m_file.Write("filters filter " + entity + " { " + expression + " } end");
        // The former filter would still be in force after a refusal, so listing names then would
        // show its result and not that of this expression.
        if (m_cache->LoadFilters(m_file.Path()) != eOkDa)
            return L"refused";
        // A start of 0 and a count of -1 ask for all instances that pass.
        return NamesOf(Entity(String(entity.c_str())).GetInstances(0, -1));
    }

    // The names are separated by blanks and stand in the order in which the entity lists its
    // instances.
    struct Case
    {
        const char* entity;
        const char* expression;
        const wchar_t* passing;
    };

    /// Why a filter file of these lines is refused; empty when it loads.
    std::wstring RefusalOf(const std::string& lines) const
    {
        m_file.Write("filters\n" + lines + "\nend\n");
        if (m_cache->LoadFilters(m_file.Path()) == eOkDa)
            return {};
        return Exact(m_cache->GetLoadError());
    }

    // Loads every case as a new filter in place of the one before, so the order of the cases does
    // not matter. A failure shows the expression.
    void ExpectCases(std::initializer_list<Case> cases) const
    {
        for (const Case& c : cases)
            EXPECT_EQ(Passing(c.entity, c.expression), c.passing) << c.expression;
    }

    ComPtr<ToStructureDa> m_cache = MakeCache(kArchiveBody);
    TemporaryFile m_file;
};

TEST_F(CacheFilter, EveryOperatorComparesAndMissingValuesMeetNone)
{
    // Idle has no speed and so meets no comparison on it, not even the unequal one. Bounds of a
    // range belong to it. The equal sign takes an asterisk literally, and a list such as the tags
    // passes when one of its values does. A number is met by value, so 1,5 and 1.50 both find 1.5.
    ExpectCases({
        {"Measurement", "speed = double 1.5", L"Cold"},
        {"Measurement", "speed <> int32 80", L"Cold"},
        {"Measurement", "speed < int32 80", L"Cold"},
        {"Measurement", "speed <= int32 80", L"Cold Hot"},
        {"Measurement", "speed > double 1.5", L"Hot"},
        {"Measurement", "speed >= string \"1,5\"", L"Cold Hot"},
        {"Measurement", "id within int32 [2, 3]", L"Hot Idle"},
        {"Measurement", "id outside int32 [2, 2]", L"Cold Idle"},
        {"Measurement", "id < double 1.5", L"Cold"},
        {"Measurement", "started > time 2008-01-01", L"Hot"},
        {"Measurement", "name = string [Cold, Hot]", L"Cold Hot"},
        {"Measurement", "name = string Cold Hot", L"refused"},
        {"Measurement", "name = string cold", L""},
        {"Measurement", "name = string cold nocase", L"Cold"},
        {"Measurement", "name > string d nocase", L"Hot Idle"},
        {"Measurement", "name = string C*", L""},
        {"Measurement", "tags = string night", L"Cold"},
        {"Measurement", "speed like string 1.50", L"Cold"},
        {"Measurement", "speed like string 8?", L"Hot"},
    });
}

TEST_F(CacheFilter, StoredMarkersSinglesAndLargeIntegersCompareAsAUserExpects)
{
    // 9007199254740993 is one more than 2 to the power of 53. As a double it would become its
    // neighbour, the value of the third instance, so the two differ only if integers are compared
    // as integers.
    m_cache = MakeCache(LR"(entity E { name: string  f: float  n: int64  "a.b": int32 }
        E@1 { name = a  f = 0.1  n = 9007199254740993  "a.b" = 1 }
        E@2 { name = NoValue  f = NoValue  n = NoValue }
        E@3 { name = "Äb"  n = 9007199254740992 })");
    // The nearest single to 0.1 is slightly more than the double 0.1. Widened and compared it
    // would be neither equal nor at most 0.1, so the comparison must be made as singles. The
    // attribute a.b has a dot in its own name and must not be taken for a path.
    ExpectCases({
        {"E", "f like string 0.1", L"a"},
        {"E", "f <> double 5", L"a"},
        {"E", "f = double 0.1", L"a"},
        {"E", "f <= double 0.1", L"a"},
        {"E", "f < double 0.1", L""},
        {"E", "n like string 9007199254740993", L"a"},
        {"E", "n > int32 0", L"a Äb"},
        {"E", "name like string *", L"a Äb"},
        {"E", "name like string ä? nocase", L"Äb"},
        {"E", "a.b = int32 1", L"a"},
    });
}

TEST_F(CacheFilter, AUint64AboveTheSignedRangeIsNoNegativeNumber)
{
    // The values lie on both sides of 2 to the power of 63. Read as signed, the greatest one would
    // be -1, which is why the third instance holds the text "-1": it must not be equal to it.
    m_cache = MakeCache(LR"(entity E { name: string  u: uint64  s: string  t: time }
        E@1 { name = seven  u = 7  s = "7"  t = 2008-01-01 }
        E@2 { name = max  u = 18446744073709551615  s = "18446744073709551615" }
        E@3 { name = none  u = NoValue  s = "-1" }
        E@4 { name = half  u = 9223372036854775808  s = "9223372036854775808"  t = 1900-01-01 })");
    // A signed reading would let the large values pass as less than 0 and miss them as greater
    // than 7. The times show the same for an operand: it must count as a huge number that every
    // date lies below.
    ExpectCases({
        {"E", "u > uint64 9223372036854775807", L"max half"},
        {"E", "u > int32 7", L"max half"},
        {"E", "u < int32 0", L""},
        {"E", "u <= uint64 9223372036854775808", L"seven half"},
        {"E", "u = uint64 18446744073709551615", L"max"},
        {"E", "u like string 1844*", L"max"},
        // A number given as text matches by its digits.
        {"E", "u like string 18446744073709551615", L"max"},
        {"E", "u = string 18446744073709551615", L"max"},
        {"E", "u like string [7, 9223372036854775808]", L"seven half"},
        // Compared with a text or a time, the operand is the number it is.
        {"E", "s = uint64 [18446744073709551615, 9223372036854775808]", L"max half"},
        {"E", "t < uint64 9223372036854775808", L"seven half"},
        {"E", "t > uint64 18446744073709551615", L""},
    });
}

/// As `=` and `<>` do, and as the floating types' markers, which are NaNs, always did.
TEST_F(CacheFilter, NoValueMeetsAnOrderAgainstAMissingOperand)
{
    // Two instances with values to either side of zero and one with none, for each type. The
    // greatest int32 is among them, so a missing value treated as some ordinary number would sort
    // against it.
    m_cache = MakeCache(LR"(entity E { name: string  i: int32  s: string  t: time  d: double }
        E@1 { name = max  i = 2147483647  s = Zed  t = 2024-01-01  d = 1 }
        E@2 { name = low  i = -5  s = Apple  t = 1999-01-01  d = -1 }
        E@3 { name = none  i = NoValue  s = NoValue  t = NoValue  d = NoValue })");
    // An order or a range with a missing operand is met by none, so its negation is met by all
    // three. Not equal to a missing value is met by those that have one. In a list the missing
    // operand adds nothing, and in quotes it is a text, which Zed follows and Apple does not.
    ExpectCases({
        {"E", "i >= int32 NoValue", L""},
        {"E", "i < int32 NoValue", L""},
        {"E", "i within int32 [-10, NoValue]", L""},
        {"E", "i outside int32 [NoValue, 5]", L""},
        {"E", "s < string NoValue", L""},
        {"E", "s >= string NoValue", L""},
        {"E", "s outside string [NoValue, B]", L""},
        {"E", "t < time NoValue", L""},
        {"E", "t outside time [2000-01-01, NoValue]", L""},
        {"E", "d >= double NoValue", L""},
        {"E", "not i >= int32 NoValue", L"max low none"},
        {"E", "i <> int32 NoValue", L"max low"},
        {"E", "i = int32 [NoValue, -5]", L"low"},
        {"E", "s <> string NoValue", L"max low"},
        {"E", R"(s > string "NoValue")", L"max"},
        {"E", "i > int32 0", L"max"},
    });
}

/// Code points, in the text and in the pattern: "\ud83d\ude00" is one character, a lone surrogate another.
TEST_F(CacheFilter, ACharacterBeyondU_FFFFIsOneAndSortsByItsCode)
{
    // The emoji is stored as the pair d83d de00. Compared unit by unit it would sort before fffd,
    // but its code 1f600 is greater. The third instance holds the first half of the pair alone.
    m_cache = MakeCache(LR"(entity E { name: string  s: string }
        E@1 { name = emoji  s = "😀" }
        E@2 { name = fffd  s = "\ufffd" }
        E@3 { name = lone  s = "\ud83d" }
        E@4 { name = mixed  s = "a😀b" }
        E@5 { name = deseret  s = "𐐨" }
        E@6 { name = private  s = "\ue000" })");
    // One question mark takes the whole pair, and a pattern with just one half must not match
    // inside it. The character 1b in a pattern makes the next one literal, and that too covers a
    // pair. Wildcards must be three characters, none of which may need a pair, so both sets at the
    // end are refused.
    ExpectCases({
        {"E", "s like string ?", L"emoji fffd lone deseret private"},
        {"E", "s like string ??", L""},
        {"E", "s like string a?b", L"mixed"},
        {"E", "s like string *😀", L"emoji"},
        {"E", R"(s like string "\ud83d*")", L"lone"},
        {"E", R"(s like string "*\ude00*")", L""},
        {"E", R"(s like string "*\u001b😀*")", L"emoji mixed"},
        {"E", R"(s > string "\ufffd")", L"emoji deseret"},
        {"E", R"(s < string "\ue000")", L"lone mixed"},
        {"E", R"(s within string ["\ufffd", "😀"])", L"emoji fffd deseret"},
        {"E", "s = string 𐐀 nocase", L"deseret"},
        {"E", "s like string 𐐀* nocase", L"deseret"},
        {"E", "s like string x wildcards \"😀%\"", L"refused"},
        {"E", "s like string x wildcards \"😀%!\"", L"refused"},
    });
}

/// Each character is taken to its upper case, one to one: no letter becomes two, and none is folded first.
TEST_F(CacheFilter, NoCaseComparesUpperCases)
{
    // Holds letters for which upper case, lower case and folding disagree. The Kelvin sign has k
    // as its lower case but is its own upper case, so it must not be equal to K.
    m_cache = MakeCache(LR"(entity E { name: string  s: string }
        E@1 { name = sharp  s = "ß" }
        E@2 { name = capital  s = "ẞ" }
        E@3 { name = kelvin  s = "\u212a" }
        E@4 { name = k  s = k }
        E@5 { name = ss  s = SS }
        E@6 { name = umlaut  s = "ä" })");
    // Sharp s has no single upper-case letter in this mapping and stays as it is; it is equal
    // neither to the capital form nor to SS.
    ExpectCases({
        {"E", "s = string ß nocase", L"sharp"},
        {"E", "s = string ẞ nocase", L"capital"},
        {"E", "s = string ss nocase", L"ss"},
        {"E", "s = string K nocase", L"k"},
        {"E", R"(s like string "\u212a" nocase)", L"kelvin"},
        {"E", "s = string Ä nocase", L"umlaut"},
    });
}

/// A criterion cannot be made on a blob, wherever the path ends in one.
TEST_F(CacheFilter, ABlobIsRefusedWithTheLineOfItsCriterion)
{
    m_cache = MakeCache(LR"(entity E { name: string  b: blob  next: ref (E) }
        E@1 { name = a  b = 00ff  next = @2  own: blob = 01 }
        E@2 { name = b })");
    // Puts a valid filter in force first; the last check finds it still there after all the
    // refusals.
    ASSERT_EQ(RefusalOf("filter E { name = string a }"), L"");
    // Reaches a blob in each way: by an equality, by a pattern, through a reference, by an
    // attribute of one instance's own, and as the operand to an ordinary text.
    for (const char* criterion :
         {"b = blob 00ff", "b like string *", "next.b = int32 1", "own = string x", "name = blob 00"})
    {
        EXPECT_EQ(RefusalOf("filter E {\n    name = string a\n    or " + std::string(criterion) + "\n}"),
                  L"line 4: blobs cannot be filtered")
            << criterion;
    }
    EXPECT_EQ(NamesOf(Entity(L"E").GetInstances(0, -1)), L"a");
}

TEST_F(CacheFilter, AFilterThatNestsTooDeeplyIsRefusedWithTheLineWhereItDoes)
{
    m_cache = MakeCache(LR"(entity E { name: string }
        E@1 { name = a })");
    const auto nested = [](int groups, int nots) {
        std::string text = std::string(groups, '(') + "\n";
        for (int index = 0; index < nots; ++index)
            text += "not ";
        return text + "name = string a\n" + std::string(groups, ')');
    };
    // Each group and each "not" is a level; 200 of them may stand around a criterion, in either order.
    const std::pair<int, int> kFitting[] = {{200, 0}, {0, 200}, {100, 100}, {199, 1}};
    // Counts groups and negations together: 100 and 101 make 201, one more than may be nested,
    // although neither is too many alone.
    const std::pair<int, int> kTooDeep[] = {{201, 0}, {0, 201}, {100, 101}, {201, 5}};
    for (const auto& [groups, nots] : kFitting)
        EXPECT_EQ(RefusalOf("filter E {\n" + nested(groups, nots) + "\n}"), L"") << groups << " " << nots;
    for (const auto& [groups, nots] : kTooDeep)
        EXPECT_EQ(RefusalOf("filter E {\n" + nested(groups, nots) + "\n}"),
                  L"line 4: the filter nests more than 200 levels deep")
            << groups << " " << nots;
    // Levels that close again count no more.
    std::string siblings = "filter E {\n";
    // Each round opens two levels and closes them again. All 150 together open 300, but no more
    // than two are open at once, so a count that failed to go down would refuse this.
    for (int index = 0; index < 150; ++index)
        siblings += "( not name = string a ) or\n";
    EXPECT_EQ(RefusalOf(siblings + "name = string a\n}"), L"");
    EXPECT_EQ(NamesOf(Entity(L"E").GetInstances(0, -1)), L"a");
}

TEST_F(CacheFilter, AnAttributeOfSomeInstancesOwnIsMetOnlyByThem)
{
    // The same name is a text in two instances and a number in another, and the third has no such
    // attribute at all.
    m_cache = MakeCache(LR"(entity E { name: string }
        E@1 { name = a  weather: string = sun }
        E@2 { name = b  weather: string = rain }
        E@3 { name = c }
        E@4 { name = d  weather: int32 = 5 })");
    // An instance without the attribute fails the criterion and therefore passes its negation, as
    // c does. A name that neither the entity nor any instance knows is refused rather than met by
    // none.
    ExpectCases({
        {"E", "weather = string sun", L"a"},
        {"E", "weather = string sun or name = string c", L"a c"},
        {"E", "not weather = string sun", L"b c d"},
        {"E", "weather like string *", L"a b d"},
        {"E", "weather = int32 5", L"d"},
        {"E", "nothing = string sun", L"refused"},
    });
}

/// Each instance finds its own attributes through an index, which follows the structure's rule of case and a removal.
TEST_F(CacheFilter, AnAttributeOfAnInstancesOwnIsFoundInAnyCaseAndAfterAnotherIsRemoved)
{
    m_cache = MakeCache(LR"(entity E { name: string }
        E@1 { name = a  first: int32 = 1  weather: string = sun }
        E@2 { name = b  weather: int32 = 5 })");
    ExpectCases({{"E", "WEATHER = string sun", L"a"}, {"E", "Weather = int32 5", L"b"}});

    // Takes away the attribute that stands before weather, so a remembered position would now be
    // wrong. No other instance has it, so a filter on its name is refused afterwards.
    ASSERT_EQ(InstanceOf(*m_cache, L"E", 1).RemoveOwnAttribute(L"first"), eOkDa);
    ExpectCases({{"E", "weather = string sun", L"a"}, {"E", "first = int32 1", L"refused"}});

    // The names have been found without regard to case before this point, so the change of rule
    // must also reach what was set up for those lookups.
    m_cache->SetCaseSensitivity(true);
    ExpectCases(
        {{"E", "WEATHER = string sun", L"refused"}, {"E", "weather = string sun or weather = int32 5", L"a b"}});
}

/// The file's advice to quote a value that could be taken for a keyword makes "NoValue" a text like any other.
TEST_F(CacheFilter, AQuotedNoValueIsATextAndABareOneIsMissing)
{
    // A doubled backslash in the file is one in the text, so the last instance holds a backslash
    // followed by NoValue.
    m_cache = MakeCache(LR"(entity E { name: string  s: string }
        E@1 { name = quoted  s = "NoValue" }
        E@2 { name = bare  s = NoValue }
        E@3 { name = plain  s = abc }
        E@4 { name = slash  s = "\\NoValue" })");
    // The quoted text is found by equality, pattern and order like any other. The bare one fails
    // each of these and passes only where the criterion is negated.
    ExpectCases({
        {"E", R"(s = string "NoValue")", L"quoted"},
        {"E", R"(s = string "novalue" nocase)", L"quoted"},
        {"E", R"(s = string "\\NoValue")", L"slash"},
        {"E", R"(s like string "No*")", L"quoted"},
        {"E", "s like string *", L"quoted plain slash"},
        {"E", "s <> string abc", L"quoted slash"},
        {"E", "s < string O", L"quoted"},
        {"E", "not s like string *", L"bare"},
        {"E", R"(not s = string "NoValue")", L"bare plain slash"},
        {"E", "s = string NoValue", L""},
        {"E", "s like string NoValue", L""},
        {"E", "s <> string NoValue", L"quoted plain slash"},
    });

    // Through the cache's interface the no-value text still means a missing value, and other texts keep every letter.
    ASSERT_EQ(InstanceOf(*m_cache, L"E", 3).SetValues(L"s", String(L"NoValue")), eOkDa);
    // Four backslashes in this literal are two in the text, and the interface must keep both. The
    // filter two lines below writes four in the file for the same two.
    ASSERT_EQ(InstanceOf(*m_cache, L"E", 2).SetValues(L"s", String(L"\\\\NoValue")), eOkDa);
    EXPECT_EQ(Passing("E", "s like string *"), L"quoted bare slash");
    EXPECT_EQ(Passing("E", R"(s = string "\\\\NoValue")"), L"bare");
    // A single backslash here finds the fourth instance alone and not the second, which now has
    // two.
    ASSERT_EQ(Entity(L"E").SetFilter(MakeFilter(L"s", eEqualDa, String(L"\\NoValue"))), eOkDa);
    EXPECT_EQ(NamesOf(Entity(L"E").GetInstances(0, -1)), L"slash");
    // A missing text reads back as NoValue, so instances 1 and 3 look alike here although one
    // holds the text and the other nothing. A filter is what tells them apart.
    const std::wstring texts[] = {L"NoValue", L"\\\\NoValue", L"NoValue", L"\\NoValue"};
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(Exact(InstanceOf(*m_cache, L"E", id).GetVal<String>(L"s").value()), texts[id - 1]) << id;
}

TEST_F(CacheFilter, ASavedFilterKeepsAQuotedNoValueApartFromABareOne)
{
    m_cache = MakeCache(LR"(entity E { name: string  s: string }
        E@1 { name = quoted  s = "NoValue" }
        E@2 { name = bare  s = NoValue }
        E@3 { name = plain  s = abc })");
    // The first criterion finds the text in quotes. The missing one comes in through the negation,
    // and plain is kept out because abc is in the second list. In lower case novalue is an
    // ordinary word and needs no quotes.
    ASSERT_EQ(Passing("E", R"(s = string ["NoValue", NoValue, "\\NoValue"] or not s = string [novalue, abc])"),
              L"quoted bare");
    // Saved, loaded and saved again, so the text compared below has been through the reader once
    // and any loss on the way would show.
    ASSERT_EQ(m_cache->SaveFilters(m_file.Path()), eOkDa);
    ASSERT_EQ(m_cache->LoadFilters(m_file.Path()), eOkDa);
    ASSERT_EQ(m_cache->SaveFilters(m_file.Path()), eOkDa);
    EXPECT_EQ(m_file.Read(), R"(filters

filter E {
    s = string ["NoValue", NoValue, "\\NoValue"]
    or not s = string [novalue, "abc"]
}

end
)");
    EXPECT_EQ(NamesOf(Entity(L"E").GetInstances(0, -1)), L"quoted bare");

    // The filter dialog is given the operands' texts, as it is given values.
    std::vector<std::wstring> operands;
    for (const String& operand : Entity(L"E").GetFilter()->GetSelectCriterions().at(0)->GetOperands().As<String>())
        operands.push_back(Exact(operand));
    // As texts the first two operands are the same. The difference between the quoted and the bare
    // one is kept in the filter but cannot be seen here.
    EXPECT_EQ(operands, (std::vector<std::wstring>{L"NoValue", L"NoValue", L"\\NoValue"}));
}

TEST_F(CacheFilter, PatternsMatchTheWholeText)
{
    // Gives a channel a name with a real asterisk, for the patterns that must tell it from the
    // wildcard.
    ASSERT_EQ(InstanceOf(*m_cache, L"Channel", 2).SetVal(L"name", String(L"a*aab")), eOkDa);
    ExpectCases({
        {"Channel", "name like string *e", L"Torque"},
        {"Channel", "name like string *e*", L"Speed Torque"},
        {"Channel", "name like string S???", L""},
        {"Channel", "name like string S????**", L"Speed"},
        {"Channel", "name like string a*ab", L"a*aab"},
        {"Channel", R"(name like string "*\u001b**")", L"a*aab"},
        {"Channel", R"(name like string "_*%" wildcards "_%!")", L"a*aab"},
    });
}

TEST_F(CacheFilter, ExpressionsNestAndPathsCrossRelations)
{
    // A conjunction binds closer than an alternative: the first case reads as id 1, or id 2 with
    // the name Torque, and finds Speed; with parentheses it finds Torque. A path passes when any
    // instance it reaches does, and it may go up to the test and down again to other measurements.
    ExpectCases({
        {"Channel", "id = int32 1 or id = int32 2 and name = string Torque", L"Speed"},
        {"Channel", "( id = int32 1 or id = int32 3 ) and name = string Torque", L"Torque"},
        {"Channel", "not id = int32 1 and not ( name like string T* )", L"Force"},
        {"Test", "children.channels.name = string Torque", L"Brake"},
        {"Channel", "measurement.test.children.name = string Hot", L"Speed Force Torque"},
        {"Channel", "measurement.id = int64 1 and name like string F*", L"Force"},
        {"Channel", "measurement.id = int64 1 or id = int32 3", L"Speed Force Torque"},
        {"Channel", "id = int64 77", L""},
    });
}

TEST_F(CacheFilter, AFilterThatDoesNotFitIsRefusedAndTheOldOneStays)
{
    // Goes far beyond the permitted depth, so it must be refused while it is read and not exhaust
    // the stack.
    const std::string tooDeep = std::string(5000, '(').append("id = int32 1").append(5000, ')');
    ASSERT_EQ(Passing("Test", "name = string Engine"), L"Engine");
    // Covers unknown names, a path through a plain value, a relation compared with a number, an
    // operand that is no number, an empty list, and expressions that are unfinished or joined by
    // nothing. The message is cut to 40 characters because of the very long one.
    for (const std::string& expression :
         {"nothing = int32 1"s, "children.nothing = int32 1"s, "name.id = int32 1"s, "children = int32 1"s,
          "id = string many"s, "id = int32 []"s, "id = int32 1 and"s, "( id = int32 1"s, "id = int32 1 id = int32 2"s,
          "( )"s, tooDeep})
        EXPECT_EQ(Passing("Test", expression), L"refused") << expression.substr(0, 40);

    // The same rule holds for a filter set through the interface: it is refused with its own
    // error, and the one from before the loop is still in force.
    EXPECT_EQ(Entity(L"Test").SetFilter(MakeFilter(L"speed", L"1")), eUnknownAttributeDa);
    EXPECT_EQ(NamesOf(Entity(L"Test").GetInstances(0, -1)), L"Engine");

    // An empty one is no filter, and it takes the old one's place.
    EXPECT_EQ(Passing("Test", ""), L"Brake Engine");
    EXPECT_EQ(Entity(L"Test").GetFilter(), nullptr);

    cErrCodeDa status = eOkDa;
    // A filter that was not set on any entity can still be evaluated. With an attribute the
    // instance lacks, the result is false and the status tells this from an ordinary mismatch.
    EXPECT_FALSE(MakeFilter(L"speed", L"*").Evaluate(InstanceOf(*m_cache, L"Test", 1), status));
    EXPECT_EQ(status, eUnknownAttributeDa);
}

TEST_F(CacheFilter, AConjunctKeepsTheMeaningOfAnAlternative)
{
    ASSERT_EQ(Passing("Channel", "id = int32 1 or id = int32 3"), L"Speed Torque");
    // A copy, so the entity's own filter changes only when this one is set.
    ToFilterDa filter = *Entity(L"Channel").GetFilter();
    // The condition must apply to the whole alternative. Simply appended it would bind to the
    // second half, and Speed would still pass by its id.
    filter.AddConjunct(MakeFilter(L"name", L"T*"));
    ASSERT_EQ(Entity(L"Channel").SetFilter(filter), eOkDa);
    EXPECT_EQ(NamesOf(Entity(L"Channel").GetInstances(0, -1)), L"Torque");
}

TEST_F(CacheFilter, FilteredPagesFollowTheData)
{
    ToEntityDa& channel = Entity(L"Channel");
    // The archive has three channels, so the new ones are n4 to n43, each named after its id. The
    // pattern finds those that end in 5.
    AddInstances(channel, 40);
    const ToFilterDa filter = MakeFilter(L"name", L"n*5");
    ASSERT_EQ(channel.SetFilter(filter), eOkDa);
    EXPECT_EQ(NamesOf(channel.GetInstances(0, 3)), L"n5 n15 n25");
    // The start is counted among the instances that pass, not among all of them.
    EXPECT_EQ(NamesOf(channel.GetInstances(3, 3)), L"n35");

    cErrCodeDa status = eOkDa;
    // The position is counted among all instances, whatever the filter: this is Speed, which does
    // not pass.
    ToInstDa& first = *channel.GetInstance(1);
    EXPECT_FALSE(filter.Evaluate(first, status));
    // One instance now begins to pass and another is deleted, so a page made from remembered
    // results would be wrong in two places.
    ASSERT_EQ(first.SetVal(L"name", String(L"new5")), eOkDa);
    m_cache->DeleteInstance(channel.FindInstance(15));
    EXPECT_TRUE(filter.Evaluate(first, status));
    EXPECT_EQ(NamesOf(channel.GetInstances(0, 3)), L"new5 n5 n25");

    DisableFiltering(*m_cache);
    EXPECT_EQ(NamesOf(channel.GetInstances(0, 3)), L"new5 Force Torque");
}

TEST_F(CacheFilter, ASavedFilterComesBackWhole)
{
    // Combines what a saved file has to keep: a quote inside a pattern, wildcards of its own, a
    // fraction of a second, and the word "and" as a quoted text.
    ASSERT_EQ(Passing("Measurement", R"(not ( "name" like string "i\"%" nocase wildcards "_%!" or
        started within time [2008-01-01, "2009-01-01 00:00:00.5"] ) and test.name <> string "and")"),
              L"Cold Idle");
    ASSERT_EQ(m_cache->SaveFilters(m_file.Path()), eOkDa);
    const std::string saved = m_file.Read();

    Entity(L"Measurement").RemoveFilter();
    // The file has no filter for this entity. Loading must remove this one, since the file
    // replaces the filters of all entities and not just of those it names.
    ASSERT_EQ(Entity(L"Test").SetFilter(MakeFilter(L"name", L"B*")), eOkDa);
    ASSERT_EQ(m_cache->LoadFilters(m_file.Path()), eOkDa);
    EXPECT_EQ(Entity(L"Test").GetFilter(), nullptr);

    const ToFilterDa& filter = *Entity(L"Measurement").GetFilter();
    EXPECT_TRUE(filter.IsCombined());
    // Counts operators and parentheses as well: not, the opening parenthesis, the name, or, the
    // time, the closing parenthesis, and, the test's name.
    EXPECT_EQ(filter.CountFilterElements(), 8);
    EXPECT_FALSE(filter.GetSelectCriterions()[0]->GetCaseSensitivity());
    EXPECT_EQ(filter.GetSelectCriterions()[0]->GetWildcards().many, L'%');
    ASSERT_EQ(m_cache->SaveFilters(m_file.Path()), eOkDa);
    EXPECT_EQ(m_file.Read(), saved);
}

TEST_F(CacheFilter, AFileKeepsATimeThatNoCalendarTextCanHold)
{
    // The second time is given in two parts, because a single double would lose the small one: 1e9
    // plus 1e-12 is 1e9 again.
    const std::vector times{TimeStamp(), TimeStamp(1e9, 1e-12)};
    ToSelectCriterionDa criterion;
    ASSERT_EQ(criterion.Set(L"started", eEqualDa, times), eOkDa);
    ToFilterDa filter;
    filter.AddFilterElement(criterion);
    ASSERT_EQ(Entity(L"Measurement").SetFilter(filter), eOkDa);

    ASSERT_EQ(m_cache->SaveFilters(m_file.Path()), eOkDa);
    ASSERT_EQ(m_cache->LoadFilters(m_file.Path()), eOkDa);
    const ValuesDa loaded = Entity(L"Measurement").GetFilter()->GetSelectCriterions().at(0)->GetOperands();
    // The operands must come back exactly equal, not merely close.
    EXPECT_TRUE(std::ranges::equal(loaded.As<TimeStamp>(), times));
}

/// At the square of these sizes the test would not end.
TEST_F(CacheFilter, LargeRelationsAreFilteredPagedAndDeletedInLinearTime)
{
    constexpr int kCount = 200'000;
    ToEntityDa& channel = Entity(L"Channel");
    AddInstances(channel, kCount);
    ToInstDa& idle = InstanceOf(*m_cache, L"Measurement", 3);
    // Skips the three channels of the archive, which keep their own measurements. All the new ones
    // are put under Idle.
    for (ToInstDa* instance : channel.ListInstances().subspan(3))
        ASSERT_EQ(idle.AddVal(L"channels", instance), eOkDa);

    // The name belongs to the last channel added, and every new channel reaches it through its
    // measurement. Searching all siblings for each one would take 200,000 times 200,000 steps.
    ASSERT_EQ(channel.SetFilter(MakeFilter(L"measurement.channels.name", L"n200003")), eOkDa);
    int found = 0;
    // Goes on from the number found so far until a page comes back empty. That makes 100,000
    // pages, so no page may start its search from the first instance again.
    while (const std::size_t size = channel.GetInstances(found, 2).size())
        found += size;
    EXPECT_EQ(found, kCount);

    // The instances to delete are taken from the very relation that their deletion empties. The
    // three channels of the archive remain.
    m_cache->DeleteInstances(idle.PeekValues(L"channels").As<ToInstDa*>());
    EXPECT_EQ(channel.CountInstances(), 3);
}

} // namespace
