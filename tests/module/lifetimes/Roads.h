#pragma once

#include "Stage.h"

/// The everyday use of one control, by its host and by the user.
struct Road
{
    const wchar_t* progId;
    /// Throws as soon as a call fails, and otherwise describes what has come of it all. It may be run again.
    std::wstring (*travel)(const Stage& stage, const CControlHost& host);
    /// That description when all goes well.
    const wchar_t* outcome;
    /// A copy that fails does nothing, and does not say so.
    const wchar_t* outcomeOfFailedCopy = outcome;
};

/// Opens a store, expands two levels, selects and marks a measurement, and copies it.
extern const Road kBrowserRoad;
/// Shows a measurement, and copies a condition on one of its properties.
extern const Road kPropertyListRoad;
/// Lists the Importlets, and selects and exports one, which stores the time of the export.
extern const Road kImportletRoad;
/// Lists the data stores, and selects and exports one.
extern const Road kDataStoreRoad;
