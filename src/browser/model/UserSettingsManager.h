#pragma once

#include "browser/model/UserSettings.h"

class CBrowseNode;
class ITNBConfig;

/// The lists that have columns, by the numbers of their panes.
enum class ColumnList : int
{
    AttributeList = 4,
    SearchList = 8,
};

/// What saving and restoring settings needs of the browser's view.
class IUserSettingsView
{
public:
    /// Never null.
    virtual ITNBConfig* GetConfig() const = 0;

    virtual ListColumns GetListColumns(ColumnList list) = 0;
    virtual void SetListColumns(ColumnList list, const ListColumns& columns) = 0;

    virtual String GetScrollState() = 0;
    virtual void SetScrollState(const String& state) = 0;
    virtual String GetExpansionState() = 0;
    virtual void SetExpansionState(const String& state) = 0;
    /// The lower tree's share of the two trees' height, in thousandths.
    virtual int GetSplitState() const = 0;
    virtual void SetSplitState(int perMille) = 0;

    virtual void SetMaxData(int maxData) = 0;
    virtual void SetMaxDataActive(bool active) = 0;
    virtual void SetShowTypeInfo(bool show) = 0;
    virtual void SetShowValueInfo(bool show) = 0;
    virtual void ToggleMetaInfo() = 0;

    /// Empty when there is none.
    virtual String GetFilterFileName() const = 0;
    virtual void SetFilterFileName(const String& path) = 0;
    virtual int LoadSaveFilterFile(bool load) = 0;
    virtual bool IsFilterActive() const = 0;
    virtual void ActivateFilter(bool on) = 0;
    /// Everything for a null node.
    virtual int UpdateBranch(CBrowseNode* node) = 0;

protected:
    ~IUserSettingsView() = default;
};

/// Connects the settings XML to a view, which owns it. It has no state of its own.
class CUserSettingsManager final : public IUserSettingsProvider, public IUserSettingsClient
{
public:
    explicit CUserSettingsManager(IUserSettingsView* view) noexcept : m_view(view) {}

    ListColumns GetAttributeListColumns() override;
    ListColumns GetSearchListColumns() override;
    String GetScrollState() override;
    int GetMaxData() override;
    bool GetMaxDataActive() override;
    bool GetShowTypeInfo() override;
    bool GetShowValueInfo() override;
    bool GetShowMetaInfo() override;
    int GetSplitState() override;
    String GetExpansionState() override;
    String GetFilterFileName() override;
    bool GetFilterActive() override;

    void SetAttributeListColumns(const ListColumns& columns) override;
    void SetSearchListColumns(const ListColumns& columns) override;
    void SetScrollState(const String& state) override;
    void SetMaxData(int maxData) override;
    void SetMaxDataActive(bool active) override;
    void SetShowTypeInfo(bool show) override;
    void SetShowValueInfo(bool show) override;
    void SetShowMetaInfo(bool show) override;
    void SetSplitState(int perMille) override;
    void SetExpansionState(const String& state) override;
    /// Also loads the file and refreshes the trees.
    void SetFilterFileName(const String& path) override;
    void SetFilterActive(bool active) override;

private:
    IUserSettingsView* m_view;
};
