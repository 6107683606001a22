#pragma once

// The state of the browser's view as the XML text that hosts keep for it.

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

#include <vector>

/// The columns of a list in the order shown. Widths are in thousandths of the list's width.
struct ListColumns
{
    /// Of the first column, which holds the instances' names.
    int zeroWidth = 0;
    /// Attribute paths, with one width for each.
    std::vector<String> names = {};
    std::vector<int> widths = {};

    bool operator==(const ListColumns&) const = default;
};

/// Where the values that are written come from.
class IUserSettingsProvider
{
public:
    virtual ~IUserSettingsProvider() = default;

    virtual ListColumns GetAttributeListColumns() = 0;
    virtual ListColumns GetSearchListColumns() = 0;
    virtual String GetScrollState() = 0;
    virtual int GetMaxData() = 0;
    virtual bool GetMaxDataActive() = 0;
    virtual bool GetShowTypeInfo() = 0;
    virtual bool GetShowValueInfo() = 0;
    virtual bool GetShowMetaInfo() = 0;
    virtual int GetSplitState() = 0;
    virtual String GetExpansionState() = 0;
    virtual String GetFilterFileName() = 0;
    virtual bool GetFilterActive() = 0;
};

/// Where the values that are read go.
class IUserSettingsClient
{
public:
    virtual ~IUserSettingsClient() = default;

    virtual void SetAttributeListColumns(const ListColumns& columns) = 0;
    virtual void SetSearchListColumns(const ListColumns& columns) = 0;
    virtual void SetScrollState(const String& state) = 0;
    virtual void SetMaxData(int maxData) = 0;
    virtual void SetMaxDataActive(bool active) = 0;
    virtual void SetShowTypeInfo(bool show) = 0;
    virtual void SetShowValueInfo(bool show) = 0;
    virtual void SetShowMetaInfo(bool show) = 0;
    virtual void SetSplitState(int perMille) = 0;
    virtual void SetExpansionState(const String& state) = 0;
    virtual void SetFilterFileName(const String& path) = 0;
    virtual void SetFilterActive(bool active) = 0;
};

/// Empty when anything fails.
String WriteTNBUserSettings(IUserSettingsProvider* provider);

/// Hands over each value as it is read, and skips those that are out of range. The expansion and then the scroll state
/// come last, since the other settings may rebuild the trees. What precedes an error has been applied.
HRESULT ReadTNBUserSettings(const String& text, IUserSettingsClient* client);
