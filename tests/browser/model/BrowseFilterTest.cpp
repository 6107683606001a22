/*
 * Exercises the filter and search dialogs on a small in-memory archive. The fixture is also the
 * filter's view: RunDialog reaches RunQueryDialog, which hands the dialog's data to the function
 * that a test has put in m_user. Confirmed filter conditions stay inside m_filter until Activate
 * puts them on the entities of the cache, and the tests then read which instances remain visible.
 * Search conditions take another way: they are gathered in one filter for the listed entity, which
 * Found lays over Measurement for a moment.
 */
#include "browser/model/EntityFilterGuard.h"
#include "browser/model/IBrowseXFilter.h"
#include "browser/model/ITNBConfig.h"
#include "main/Text.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

using namespace DataCache;

namespace
{

constexpr wchar_t kDefinition[] = LR"(
    browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
    browseelement@1 { name = children  browsetype = RelAttribute  browsechildren = @2  browseoptions = LIST_TYPE }
    browseelement@2 { name = channels  browsetype = RelAttribute })";

/// The filter's elements, with the long names for its criteria.
std::wstring Outline(const ToFilterDa* filter)
{
    // Indexed by the operator code of an element without a criterion, so the order has to follow
    // those codes: and, or, not, opening and closing parenthesis, with an empty text at index 0.
    constexpr const wchar_t* kSymbols[] = {L"", L" & ", L" | ", L"!", L"(", L")"};
    std::wstring text;
    // GetFilter returns null for an entity that has no filter; the empty span turns that into an
    // empty outline.
    for (const FilterElementDa& element : filter ? filter->GetFilterElements() : std::span<const FilterElementDa>())
        text += element.criterion ? element.criterion->GetLongAttributeName().c_str() : kSymbols[element.code];
    return text;
}

/// Plays the view, and the user in its dialogs.
class BrowseFilter : public testing::Test, public IBrowseFilterView
{
protected:
    /// For each entity's name, the pattern that the user types for "name".
    using Patterns = std::map<std::wstring, String>;

    BrowseFilter()
    {
        // The store is a temporary that is released at the end of this statement, while m_cache
        // keeps the structure within reach of the tests.
        m_dataBase.OpenStore(MakeStore(m_cache).get());
        m_config->SetDataBase(&m_dataBase);
        // With true the configuration does not take over the reference held by m_definition, which
        // goes on owning the structure.
        m_config->SetStructure(m_definition.get(), true);
        m_filter.SetView(this);
        m_filter.SetConfig(m_config.get());
        m_filter.SetDataBase(&m_dataBase);
    }

    int RunQueryDialog(CIBrowseXFilter&, QueryDialogData& data) override { return m_user(data); }
    void ShowSearchList() override { m_searchListShown = true; }
    void NotifyHelp(unsigned) override {}

    bool AskFilterFile(bool) override
    {
        // The name is set whatever the answer will be, so m_choosesFile steers nothing but the
        // return value.
        m_dataBase.SetFilterFileName(m_file.Path());
        return m_choosesFile;
    }

    int LoadSaveFilterFile(bool load) override
    {
        const int status = m_dataBase.LoadSaveFilters(load);
        // Loading puts the filters on the entities behind the back of m_filter, so it has to take
        // them over. After a save or a failed load there is nothing new to adopt.
        if (load && status == eBrowserOk)
            m_filter.TakeSnapshot();
        return status;
    }

    void ActivateFilter(bool on) override
    {
        // The file's filters must be on the entities before the switch, or Activate would work
        // with the earlier ones. The status is ignored: without a file name the filter is switched
        // all the same.
        LoadSaveFilterFile(true);
        m_filter.Activate(on);
    }

    static void Type(QueryDialogData& data, const Patterns& patterns)
    {
        for (std::size_t i = 0; i < data.entities.size(); ++i)
        {
            const auto typed = patterns.find(Exact(data.entities[i]->GetName()));
            // An entity without a pattern loses the condition it had, so confirming with an empty
            // map means that the user clears the whole dialog.
            data.filters[i] =
                typed != patterns.end() ? std::optional(MakeFilter(L"name", typed->second)) : std::nullopt;
        }
    }

    int Confirm(QueryMode mode, const Patterns& patterns, bool combine = true)
    {
        // The function refers to the parameters of this call and stays in m_user after it. A test
        // that calls RunDialog itself must therefore assign m_user first.
        m_user = [&](QueryDialogData& data) {
            Type(data, patterns);
            data.combine = combine;
            return IDOK;
        };
        return m_filter.RunDialog(mode);
    }

    /// What the dialog shows when it is opened and cancelled.
    QueryDialogData Peek(QueryMode mode)
    {
        QueryDialogData shown;
        // The copy is taken before the typing. The pattern typed afterwards matches no test, so it
        // would empty the list if a cancelled dialog left anything behind.
        m_user = [&](QueryDialogData& data) {
            shown = data;
            Type(data, {{L"Test", L"discarded"}});
            return IDCANCEL;
        };
        EXPECT_EQ(m_filter.RunDialog(mode), eQueryCancelled);
        return shown;
    }

    ToEntityDa& Entity(const wchar_t* name) const { return *m_cache->GetEntityByName(name); }
    // The range from 0 to -1 asks for the instances without an upper limit, and the entity's
    // current filter decides which of them come back.
    std::wstring Visible(const wchar_t* entity) const { return NamesOf(Entity(entity).GetInstances(0, -1)); }

    std::wstring Found()
    {
        // The guard puts the search filter on the entity for this scope and then brings back what
        // was there. The names are collected before the guard is destroyed, because the return
        // value is built first.
        const CEntityFilterGuard guard(Entity(L"Measurement"), &m_filter.GetSearchFilter());
        return Visible(L"Measurement");
    }

    // Members are destroyed in reverse order, so the filter goes before the configuration and the
    // gateway whose addresses it was given, and these go before the two structures.
    ComPtr<ToStructureDa> m_cache = MakeCache(kArchiveBody);
    ComPtr<ToStructureDa> m_definition = MakeBrowseCache(kDefinition);
    CDataBaseIF m_dataBase;
    std::unique_ptr<ITNBConfig> m_config = CreateTNBConfig();
    CIBrowseXFilter m_filter;

    std::function<int(QueryDialogData&)> m_user;
    TemporaryFile m_file;
    bool m_choosesFile = true;
    bool m_searchListShown = false;
};

TEST_F(BrowseFilter, FiltersFoundOnTheEntitiesAreAdoptedAndSwitched)
{
    ASSERT_EQ(Entity(L"Test").SetFilter(MakeFilter(L"name", L"B*")), eOkDa);
    ASSERT_EQ(Entity(L"aotest").SetFilter(MakeFilter(L"name", L"x")), eOkDa);
    // No dialog has run yet: filters that were set on the entities directly count as active.
    EXPECT_TRUE(m_filter.IsFilterActive());

    m_filter.Activate(false);
    EXPECT_FALSE(m_filter.IsFilterActive());
    EXPECT_TRUE(m_dataBase.CopyEntityFilters().empty());
    m_filter.Activate(true);
    EXPECT_EQ(Visible(L"Test"), L"Brake");
    // The filter on the base entity is cleared with the others but does not come back, whereas the
    // one on Test does.
    EXPECT_EQ(Entity(L"aotest").GetFilter(), nullptr);
}

TEST_F(BrowseFilter, CombinedConditionsClimbToTheRootOnceActivated)
{
    // With no conditions before and none typed, there is nothing to do. The same empty input
    // further down returns eQueryOk, because there it removes conditions.
    EXPECT_EQ(Confirm(QueryMode::Filter, {}), eQueryEmpty);
    ASSERT_EQ(Confirm(QueryMode::Filter, {{L"Test", L"*e"}, {L"Channel", L"T*"}}), eQueryOk);
    EXPECT_TRUE(m_dataBase.CopyEntityFilters().empty());

    m_filter.Activate(true);
    // Both tests end in "e", so the test's own pattern alone would keep both. The channel pattern
    // matches Torque, which belongs to Hot, and Hot belongs to Brake. The condition reaches Test
    // along children.channels and Measurement along channels.
    EXPECT_EQ(Outline(Entity(L"Test").GetFilter()), L"name & (children.channels.name)");
    EXPECT_EQ(Outline(Entity(L"Measurement").GetFilter()), L"channels.name");
    EXPECT_EQ(Visible(L"Test"), L"Brake");
    EXPECT_EQ(Visible(L"Measurement"), L"Hot");

    const QueryDialogData shown = Peek(QueryMode::Filter);
    EXPECT_TRUE(shown.combine);
    EXPECT_EQ(shown.listTypeEntity, &Entity(L"Measurement"));
    // The dialog shows what was typed, not what was derived from it: Test has its own criterion
    // without the climbed part, and Measurement is empty although its entity now carries a filter.
    EXPECT_EQ(Outline(&shown.filters.at(0).value()), L"name");
    EXPECT_FALSE(shown.filters.at(1));
    m_filter.Activate(true);
    EXPECT_EQ(Visible(L"Test"), L"Brake");

    EXPECT_EQ(Confirm(QueryMode::Filter, {}), eQueryOk);
    m_filter.Activate(true);
    EXPECT_TRUE(m_dataBase.CopyEntityFilters().empty());
}

TEST_F(BrowseFilter, UncombinedConditionsStayOnTheirEntity)
{
    ASSERT_EQ(Confirm(QueryMode::Filter, {{L"Channel", L"T*"}}, false), eQueryOk);
    m_filter.Activate(true);
    EXPECT_EQ(Visible(L"Channel"), L"Torque");
    // Torque belongs to a measurement of Brake alone, but without combining, the condition does
    // not climb and Engine stays visible.
    EXPECT_EQ(Visible(L"Test"), L"Brake Engine");
    EXPECT_FALSE(Peek(QueryMode::Filter).combine);
}

TEST_F(BrowseFilter, ASearchHeedsConditionsAboveAndBelowTogether)
{
    ASSERT_EQ(Confirm(QueryMode::Search, {{L"Test", L"B*"}, {L"Channel", L"F*"}}), eQueryOk);
    EXPECT_TRUE(m_searchListShown);
    // The channel condition comes up and the test condition comes down, and both meet in one
    // filter on the measurement. Brake has Cold and Hot, and of these two only Cold has the
    // channel Force.
    EXPECT_EQ(Outline(&m_filter.GetSearchFilter()), L"channels.name & (test.name)");
    EXPECT_EQ(Found(), L"Cold");
    EXPECT_TRUE(m_dataBase.CopyEntityFilters().empty());
}

TEST_F(BrowseFilter, ASearchForABaseEntityHeedsTheConditionsOnItsSubEntity)
{
    // The list now names the base entity, while the pattern is typed for Measurement, which
    // derives from it. Cold and Idle contain an "l", and E* leaves the one that belongs to Engine.
    m_config->SetListType(L"aomeasurement");
    ASSERT_EQ(Confirm(QueryMode::Search, {{L"Measurement", L"*l*"}, {L"Test", L"E*"}}), eQueryOk);
    EXPECT_EQ(Found(), L"Idle");
}

TEST_F(BrowseFilter, ASearchIsNarrowedByTheFilterOnlyWhileThatIsActive)
{
    ASSERT_EQ(Confirm(QueryMode::Filter, {{L"Measurement", L"*o*"}}), eQueryOk);
    m_filter.Activate(true);
    ASSERT_EQ(Confirm(QueryMode::Search, {{L"Measurement", L"*l*"}}), eQueryOk);
    // The filter *o* passes Cold and Hot, the search *l* passes Cold and Idle, and together they
    // leave Cold. The next check shows that the search has not changed the active filter.
    EXPECT_EQ(Found(), L"Cold");
    EXPECT_EQ(Visible(L"Measurement"), L"Cold Hot");

    m_filter.Activate(false);
    // The user confirms without typing, so the search conditions of the previous run are used
    // again, this time without the filter.
    m_user = [](QueryDialogData&) { return IDOK; };
    ASSERT_EQ(m_filter.RunDialog(QueryMode::Search), eQueryOk);
    EXPECT_EQ(Found(), L"Cold Idle");
}

TEST_F(BrowseFilter, TheConditionsOfAnEntityAndOfItsSubEntitiesAreAllCarried)
{
    ToEntityDa& special = *m_cache->CreateEntity(L"Special", &Entity(L"Channel"));
    // This condition is set on the sub-entity itself and not typed in the dialog. Activation has
    // to join it with the one typed for Channel, since the same relation leads to both.
    ASSERT_EQ(special.SetFilter(MakeFilter(L"id", L"1")), eOkDa);
    ASSERT_EQ(Confirm(QueryMode::Filter, {{L"Channel", L"T*"}}), eQueryOk);
    m_filter.Activate(true);
    EXPECT_EQ(Outline(Entity(L"Measurement").GetFilter()), L"channels.name & (channels.id)");
}

TEST_F(BrowseFilter, TheDialogSavesAndLoadsFilesWithoutTouchingAnythingElse)
{
    QueryDialogData dialog = Peek(QueryMode::Filter);
    Type(dialog, {{L"Channel", L"T*"}});
    // No file name is set yet, so applying reports success but changes no filter. After
    // AskFilterFile the same call takes effect, and the combined channel condition reduces the
    // tests to Brake.
    EXPECT_TRUE(m_filter.ApplyDialogResult(dialog));
    EXPECT_EQ(Visible(L"Channel"), L"Speed Force Torque") << "nothing happens without a filter file";
    ASSERT_TRUE(m_filter.AskFilterFile());
    EXPECT_TRUE(m_filter.ApplyDialogResult(dialog));
    EXPECT_EQ(Visible(L"Test"), L"Brake");

    ASSERT_EQ(Confirm(QueryMode::Filter, {{L"Test", L"E*"}}, false), eQueryOk);
    m_filter.Activate(true);
    dialog = Peek(QueryMode::Filter);
    String unreadable;
    // The file still holds the combined channel condition from before. Loading it replaces the
    // dialog's data, including combine, while the entities and the conditions kept in m_filter
    // stay with E*, as the second activation confirms.
    ASSERT_EQ(m_filter.ApplyEntityFilters(dialog, unreadable), eQueryOk);
    EXPECT_TRUE(dialog.combine);
    EXPECT_FALSE(dialog.filters.at(0));
    EXPECT_EQ(Outline(&dialog.filters.at(2).value()), L"name");
    EXPECT_EQ(Visible(L"Test"), L"Engine");
    m_filter.Activate(true);
    EXPECT_EQ(Visible(L"Test"), L"Engine");

    m_file.Write("broken");
    // A file that cannot be read is reported by its path and leaves the dialog's conditions as
    // they were.
    EXPECT_EQ(m_filter.ApplyEntityFilters(dialog, unreadable), eQueryFailed);
    EXPECT_EQ(unreadable, m_file.Path());
    EXPECT_EQ(m_filter.GetFilterFileError(), L"line 1: expected 'filters' but found 'broken'");
    EXPECT_TRUE(dialog.filters.at(2));
    m_choosesFile = false;
    EXPECT_EQ(m_filter.ApplyEntityFilters(dialog, unreadable), eQueryCancelled);
}

TEST_F(BrowseFilter, ADialogWithoutItsStoreComesToNothing)
{
    // Everything behind the dialog is torn down while it is open, and the user still confirms.
    // RunDialog must therefore not rely on entities it looked up before the call. In the second
    // run the store is missing from the start.
    m_user = [&](QueryDialogData& data) {
        m_filter.ClearCopies();
        m_config->Reset();
        m_dataBase.Close();
        m_cache.reset();
        Type(data, {{L"Test", L"B*"}});
        return IDOK;
    };
    EXPECT_EQ(m_filter.RunDialog(QueryMode::Search), eQueryCancelled);
    EXPECT_EQ(m_filter.RunDialog(QueryMode::Filter), eQueryFailed);
}

TEST_F(BrowseFilter, OperandsTakeTheAttributesType)
{
    struct Case
    {
        const wchar_t* attribute;
        cSelOpDa selectOperator;
        const wchar_t* operand;
        cValTypDa type;
        const wchar_t* passing;
    };
    ToEntityDa& measurement = Entity(L"Measurement");
    // The operator matters as well as the attribute: a pattern on the number speed stays a string,
    // whereas a comparison turns "1,6" into a double. A pattern on a time that is written in full
    // becomes a time.
    for (const Case& c :
         {Case{L"name", eLikeDa, L"?o*", eStringDa, L"Cold Hot"}, Case{L"name", eGreaterDa, L"Hot", eStringDa, L"Idle"},
          Case{L"speed", eLikeDa, L"80", eStringDa, L"Hot"}, Case{L"speed", eLessDa, L"1,6", eR64Da, L"Cold"},
          Case{L"id", eNotEqualDa, L"2", eI64Da, L"Cold Idle"},
          Case{L"started", eLikeDa, L"01/15/2007 08:05:09", eTimeDa, L"Cold"}})
    {
        ToSelectCriterionDa criterion;
        ASSERT_TRUE(m_filter.BuildSelectCriterion(criterion, &measurement, c.attribute, c.selectOperator, c.operand));
        EXPECT_EQ(criterion.GetOperands().type, c.type) << c.operand;
        ToFilterDa filter;
        filter.AddFilterElement(criterion);
        // The guard ends with each round, so a case never sees the filter of the one before.
        const CEntityFilterGuard guard(measurement, &filter);
        EXPECT_EQ(Visible(L"Measurement"), c.passing) << c.operand;
    }

    ToSelectCriterionDa criterion;
    // Refused are text for a number, an empty operand, an unknown attribute and a missing entity.
    EXPECT_FALSE(m_filter.BuildSelectCriterion(criterion, &measurement, L"speed", eLessDa, L"fast"));
    EXPECT_FALSE(m_filter.BuildSelectCriterion(criterion, &measurement, L"name", eLikeDa, L""));
    EXPECT_FALSE(m_filter.BuildSelectCriterion(criterion, &measurement, L"nothing", eLikeDa, L"1"));
    EXPECT_FALSE(m_filter.BuildSelectCriterion(criterion, nullptr, L"name", eLikeDa, L"1"));
}

TEST_F(BrowseFilter, TheDialogsLearnWhatTheStoreOffers)
{
    std::vector<String> names;
    ASSERT_TRUE(m_filter.FillAttributeNameList(L"Measurement", names));
    EXPECT_EQ(names, (std::vector<String>{L"tags", L"started", L"speed", L"name", L"id"}));
    EXPECT_FALSE(m_filter.FillAttributeNameList(L"Nothing", names));

    m_cache->SetProperty(L"type", L"aop");
    EXPECT_FALSE(m_filter.IsNonAopDataStore());
    EXPECT_FALSE(m_filter.GetQueryCaseSensitivity());
    m_dataBase.Close();
    // Without a store the answers turn round: it counts as not AOP, and queries are
    // case-sensitive.
    EXPECT_TRUE(m_filter.IsNonAopDataStore());
    EXPECT_TRUE(m_filter.GetQueryCaseSensitivity());
}

TEST_F(BrowseFilter, RemovingRelationCriteriaJoinsTheRest)
{
    ToFilterDa filter;
    for (const wchar_t* name : {L"a", L"b.c", L".d"})
    {
        filter.AddFilterElement(MakeCriterion(name, eEqualDa, 1));
        // The operator is added after the last name too, so the filter reads "a | b.c | .d | ".
        // Removing b.c has to take the spare operators along, and what remains is joined by "and"
        // instead of "or". The name .d stays, as no relation stands before its dot.
        filter.AddFilterElement(eOrDa);
    }
    RemoveRelationCriteria(filter);
    EXPECT_EQ(Outline(&filter), L"a & .d");
}

} // namespace
