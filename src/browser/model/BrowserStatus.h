#pragma once

/// What the operations of the browser's model and view answer. Callers pass the codes up unchanged, as far as the host.
enum BrowserStatus : int
{
    eBrowserOk = 0,
    /// No store is connected, or there was nothing to do.
    eBrowserNotConnected = 1,
    eBrowserNoStructure = 1001,
    /// Something that had to be made could not be: a node's children, a row, the default definition.
    eBrowserBuildFailed = 1002,
    eBrowserEmptyRoot = 1003,
    eBrowserNoConfiguration = 1010,
    /// The store's cache, or a part of the global configuration, is not to be had.
    eBrowserUnreadable = 1011,
    eBrowserWrongSchema = 1012,
    eBrowserNoGlobalConfiguration = 1013,
    eBrowserNothingToShow = 1030,
    eBrowserNoInstances = 1031,
    eBrowserNoEntity = 1032,
    eBrowserNoAttributes = 1050,
    eBrowserTreesEmpty = 1061,
    eBrowserNoDataCache = 1100,
    eBrowserUnknownNode = 1200,
    eBrowserNotListable = 1202,
    eBrowserNotMarkable = 1203,
    eBrowserNoFilterFile = 1303,
    eBrowserFilterFileFailed = 1304,
    eBrowserNoColumnSettings = 1500,
    eBrowserBadConfigurationFile = 1501,
};
