#pragma once

#include "browser/model/BrowseFilterView.h"
#include "browser/model/DataBaseIF.h"
#include "browser/model/FilterConjuncts.h"

#include <map>
#include <set>
#include <span>

class ITNBConfig;

/// How a query dialog's run, or the loading of a filter file into one, ended.
enum QueryResult : int
{
    eQueryOk = IDOK,
    eQueryCancelled = IDCANCEL,
    eQueryFailed = IDABORT,
    /// Confirmed, with no condition either before or after.
    eQueryEmpty = IDIGNORE,
};

/// The browser's memory of what the user asked for: a filter for each list entity, which is set on the entity while the
/// browse filter is active, and the conditions of the last search. The view owns it, and sets what it works with.
class CIBrowseXFilter
{
public:
    void SetView(IBrowseFilterView* view) noexcept { m_view = view; }
    void SetConfig(ITNBConfig* config) noexcept { m_config = config; }
    void SetDataBase(CDataBaseIF* dataBase) noexcept { m_dataBase = dataBase; }
    ITNBConfig* GetConfig() const noexcept { return m_config; }

    /// Must be called before the store is closed or the list entities are forgotten. The filters held, which are not on
    /// their entities while the filter is off, are kept for the next snapshot, if it is of the same store.
    void ClearCopies() noexcept;
    /// For a filter file that was loaded, which gives every entity its filter or none: what `ClearCopies` kept is void.
    void ForgetKeptFilters() noexcept { m_keptFilters = {}; }
    /// Takes the entities' present filters as the user's. False without a configuration.
    bool TakeSnapshot();
    /// Takes the first snapshot, which makes the filter active when a list entity has conditions.
    bool IsFilterActive();
    /// Changes the flag alone.
    void SetActiveFlag(bool active) noexcept { m_active = active; }
    /// Removes the filters of all entities and, when `on`, sets the user's.
    void Activate(bool on);

    /// Answers a `QueryResult`. After `eQueryOk`, the filter dialog's result waits for `Activate`, and the search
    /// dialog's stands in `GetSearchFilter`.
    int RunDialog(QueryMode mode);
    /// For the list-type entity: its own conditions and those of the entities above and below it. Where the list type
    /// is a base entity, the filter may fit only some of the entities that derive from it; the others have no matches.
    const ToFilterDa& GetSearchFilter() const noexcept { return m_searchFilter; }

    // For the query dialogs.

    /// When there is a filter file: saves the dialog's filters and puts them into effect. False, with nothing changed,
    /// when the file cannot be written.
    [[nodiscard]] bool ApplyDialogResult(const QueryDialogData& dialog);
    /// False when saving the dialog's filters would lose conditions of the filter file that the dialog does not show:
    /// combining them replaces those on the entities' own relations where it carries others there.
    bool KeepsFileConditions(const QueryDialogData& dialog);
    /// The entity whose filter the data cache would refuse once the dialog's conditions are joined with what it keeps
    /// and, when combining, with what is carried there; null when there is none. Such a filter would be lost.
    const ToEntityDa* FindRefusedFilter(const QueryDialogData& dialog);
    /// Lets the user choose a filter file, and loads it into the dialog alone. One that cannot be read does not become
    /// the filter file; `unreadable` then names it, and `GetFilterFileError` says why. A file that is loaded stays the
    /// filter file only when the dialog is confirmed or saves to it.
    QueryResult ApplyEntityFilters(QueryDialogData& dialog, String& unreadable);
    /// Lets the user choose the filter file to save to. False when cancelled.
    bool AskFilterFile();
    /// Names the filter file that `AskFilterFile` replaced, when nothing was saved to the new one.
    void RestoreFilterFileName(const String& path);
    void Help(unsigned context);

    String GetFilterFileName() const;
    /// Why the filter file could not be read the last time.
    String GetFilterFileError() const;
    String GetEntityName(const ToEntityDa* entity) const;
    String GetConvertedAttributeName(const ToEntityDa* entity, const String& attribute) const;
    DataTypeCode GetAttributeTypeCode(const ToEntityDa* entity, const String& attribute) const;
    /// Puts the attributes that can carry a condition at the head of `names`, last first.
    bool FillAttributeNameList(const String& entityName, std::vector<String>& names) const;
    /// The store's names of those attributes, which are those that the dialogs give a row to.
    ListedAttributes ListAttributes(const ToEntityDa* entity) const;
    /// False when the entity has no such attribute, or the operand is empty or no value of its type.
    bool BuildSelectCriterion(ToSelectCriterionDa& criterion, const ToEntityDa* entity, const String& attribute,
                              DataCache::cSelOpDa selectOperator, const String& operand) const;
    /// The same for a criterion with several operands, of which any may be the empty text. False without one.
    bool BuildSelectCriterion(ToSelectCriterionDa& criterion, const ToEntityDa* entity, const String& attribute,
                              DataCache::cSelOpDa selectOperator, std::span<const String> operands) const;
    bool GetQueryCaseSensitivity() const;
    bool IsNonAopDataStore() const;

private:
    /// What a walk over the browse definition has dealt with.
    struct Visited
    {
        std::set<const ToEntityDa*> entities;
        std::set<const ToInstDa*> elements;
        /// The entities whose filters are rid of what an earlier walk carried into them.
        std::set<const ToEntityDa*> renewed;
        /// For each entity, the relations over which conditions are carried to it.
        std::map<const ToEntityDa*, std::set<String>> relations;
        /// A filter lost criteria over relations that were not carried there, and its "not", "or" and groups.
        bool rewritten = false;
        /// The first entity that refused the filter that the walk made for it, and was left without one.
        const ToEntityDa* refused = nullptr;
    };

    /// What saving the dialog's filters would do to them.
    struct SaveCheck
    {
        bool keepsFileConditions = true;
        const ToEntityDa* refused = nullptr;
    };

    enum class Direction
    {
        Down,
        Up,
    };

    bool ChooseFile(bool load);
    bool SaveToFile(const QueryDialogData& dialog);
    SaveCheck SetFiltersToSave(const QueryDialogData& dialog);
    void ApplyFilterDialog();
    void BuildSearchFilter();
    SaveCheck PropagateRootFilters();
    Visited WalkFromRoots();
    /// Drops what earlier walks carried into the filters from the `given` ones, which the next walk carries anew.
    void DropCarriedCriteria(EntityFilters& filters, const EntityFilters& given);
    void PropagateFilters(const ToInstDa* element, ToEntityDa& entity, ToFilterDa& filter, Visited& visited,
                          Direction direction);
    static void SetWalkedFilter(ToEntityDa& entity, const ToFilterDa& filter, Visited& visited);
    std::vector<const ToInstDa*> NeighboursOf(const ToInstDa* element, Direction direction) const;
    String RelationTo(const ToInstDa* neighbour, const ToInstDa* element, Direction direction) const;
    std::vector<ToEntityDa*> EntitiesBeyond(const ToEntityDa& entity, const String& relation) const;
    static void AppendRelatedCriteria(ToFilterDa& filter, const String& relation, const ToFilterDa& related);
    ToFilterDa CombineWithActiveFilter(const ToEntityDa* entity, ToFilterDa search) const;
    static EntityFilters CopyFiltersOf(std::span<ToEntityDa* const> entities);

    IBrowseFilterView* m_view = nullptr;
    ITNBConfig* m_config = nullptr;
    CDataBaseIF* m_dataBase = nullptr;
    bool m_combine = true;
    bool m_active = false;
    bool m_hasSnapshot = false;
    EntityFilters m_filters;
    EntityFilters m_searchFilters;
    /// Those of the entities that are not listed, as the filter file had them.
    EntityFilters m_otherFilters;
    /// From `ClearCopies` to the next snapshot, which takes them when the store is still the same: the store and those.
    /// Holding it keeps their entities alive.
    std::pair<ComPtr<ToStructureDa>, EntityFilters> m_keptFilters;
    /// Whether the last snapshot found filters on the list entities themselves.
    bool m_listedCarryFilters = false;
    /// While a dialog runs, after it loaded a file that it has not saved to: the filter file from before.
    std::optional<String> m_fileBeforeLoad;
    ToFilterDa m_searchFilter;
};

/// True when there is no filter, or one of them has a criterion over a relation.
bool AreFiltersCombined(const FilterList& filters);
/// Leaves the criteria on the entity's own attributes, joined by "and", which is all that the dialogs can show.
void RemoveRelationCriteria(ToFilterDa& filter);
