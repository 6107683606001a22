#pragma once

// What the browse filter needs of the view and of the query dialogs.

#include <datacache/Filter.h>

#include <map>
#include <optional>
#include <vector>

class CIBrowseXFilter;

/// The two query dialogs. The numbers are also their help contexts.
enum class QueryMode : unsigned
{
    Filter = 10104,
    Search = 10105,
};

/// One for each entity of a list; nothing where the entity has no filter.
using FilterList = std::vector<std::optional<ToFilterDa>>;

/// What a query dialog shows and edits. It belongs to the browse filter, and lasts for the dialog's run.
struct QueryDialogData
{
    QueryMode mode = QueryMode::Filter;
    /// Entries may be null.
    std::vector<ToEntityDa*> entities;
    /// May be null.
    ToEntityDa* listTypeEntity = nullptr;
    /// What the dialog shows and edits of each filter.
    FilterList filters;
    /// Each filter as it came, with what the dialog cannot show, which is kept where the user does not edit.
    FilterList given;
    /// The filters of the entities that the dialog does not list, which are saved as they came.
    std::map<const ToEntityDa*, ToFilterDa> others;
    /// The filter dialog's check box: conditions are carried along relations.
    bool combine = true;
};

class IBrowseFilterView
{
public:
    /// Runs the dialog of `data.mode` modally, with the view's images, and answers `IDOK` or how else it ended.
    virtual int RunQueryDialog(CIBrowseXFilter& filter, QueryDialogData& data) = 0;
    virtual void ShowSearchList() = 0;
    /// Lets the user choose a file to load or to save to, which becomes the filter file. False when cancelled.
    virtual bool AskFilterFile(bool load) = 0;
    virtual int LoadSaveFilterFile(bool load) = 0;
    /// Switches the filter, from its file if there is one, and rebuilds the trees. A file that cannot be read leaves
    /// the filter off.
    virtual void ActivateFilter(bool on) = 0;
    virtual void NotifyHelp(unsigned context) = 0;

protected:
    ~IBrowseFilterView() = default;
};
