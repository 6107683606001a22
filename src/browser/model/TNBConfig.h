#pragma once

#include "browser/model/ConfigFile.h"
#include "browser/model/DefinitionWalk.h"
#include "browser/model/ITNBConfig.h"

#include <datacache/Structure.h>

#include <set>

/// The browse configuration over a data-cache structure of the schema `kBrowseSchemaName`.
class CTNBConfig final : public ITNBConfig
{
public:
    void SetDataBase(CDataBaseIF* dataBase) override { m_dataBase = dataBase; }
    void SetOwner(CViewConnect* owner) override { m_owner = owner; }
    bool IsSourceBrowsable() const override;

    int Load(const String& path, bool deleteAfterUse) override;
    int ReadGlobalConfiguration() override;
    void SetStructure(ToStructureDa* structure, bool notOwned) override;
    ToStructureDa* GetStructure() const override { return m_loaded.structure.get(); }
    void Reset() override;
    String SetConfigFileName(const String& path, bool deleteOnRelease) override;
    String GetConfigFileName() const override { return m_loaded.configFile.GetPath(); }
    String GetLoadedFileName() const override { return m_loaded.file.GetPath(); }

    bool GetEnableContextMenu() const override { return m_enableContextMenu; }
    void SetEnableContextMenu(bool enable) override { m_enableContextMenu = enable; }
    bool GetEnableMultipleSelection() const override { return m_enableMultipleSelection; }
    void SetEnableMultipleSelection(bool enable) override { m_enableMultipleSelection = enable; }
    bool GetEnableDragDrop() const override { return m_enableDragDrop; }
    void SetEnableDragDrop(bool enable) override { m_enableDragDrop = enable; }
    bool IsUnsorted() const override { return !m_sorted; }
    void SetSorted(bool sorted) override { m_sorted = sorted; }

    Paging GetMaxData() const override { return m_paging; }
    void SetMaxData(int maxData) override;
    void SetMaxDataActive(bool active) override { m_paging.active = active; }

    InfoColumn GetShowTypeInfo() const override { return m_typeInfo; }
    void SetShowTypeInfo(bool show) override { m_typeInfo.shown = show; }
    void SetShowTypeMenu(bool show) override { m_typeInfo.inMenu = show; }
    InfoColumn GetShowValueInfo() const override { return m_valueInfo; }
    void SetShowValueInfo(bool show) override { m_valueInfo.shown = show; }
    void SetShowValueMenu(bool show) override { m_valueInfo.inMenu = show; }
    bool GetShowMetaInfo() const override { return m_showMetaInfo; }
    void SetShowMetaInfo(bool show) override { m_showMetaInfo = show; }
    bool GetShowMetaMenu() const override { return m_showMetaMenu; }

    bool GetShowAttributeList() const override { return m_showAttributeList; }
    void SetShowAttributeList(bool show) override { m_showAttributeList = show; }
    bool GetShowSearchList() const override { return m_showSearchList; }
    void SetShowSearchList(bool show) override { m_showSearchList = show; }
    bool GetShowPropertyList() const override { return m_showPropertyList; }
    void SetShowPropertyList(bool show) override { m_showPropertyList = show; }
    bool IsAnyListShown() const override { return m_showAttributeList || m_showSearchList || m_showPropertyList; }

    String GetRootName() override;
    void SetRootName(const String& name) override { m_loaded.rootName = name; }
    String GetAttributeListTitle() const override { return m_attributeListTitle; }
    void SetAttributeListTitle(const String& title) override { m_attributeListTitle = title; }
    String GetSearchListTitle() const override;
    void SetSearchListTitle(const String& title) override { m_searchListTitle = title; }

    bool GetShowAllAttributesRecursive() const override { return m_loaded.showAllRecursive; }
    bool IsOneTree() const override;
    bool IsResultShowName() const override;
    bool IsResultShowType() const override;
    std::vector<String> GetListOfAttributes() const override;
    bool GetDefinitionFlag() const override { return false; }
    bool GetFixedFlag() const override { return true; }

    int CountBrowseRoots() const override;
    ToInstDa* GetBrowseRoot(int index) const override;
    int BuildDefinition() override;

    int CountChildElements(const ToInstDa* element) const override;
    ToInstDa* GetChildElement(const ToInstDa* element, int index) const override;
    bool HasChildElements(const ToInstDa* element) const override;
    String GetElementName(const ToInstDa* element) const override;
    int GetBrowseType(const ToInstDa* element) const override;
    String GetRepresentedBy(const ToInstDa* element) const override;
    bool IsShowMetaInfo(const ToInstDa* element) const override;
    bool IsShowAllAttributesRecursive(const ToInstDa* element) const override;

    int GetBrowseIcon(const ToInstDa* element) const override;
    int GetBrowseOverlay(const ToInstDa* element) const override;
    int GetBrowseMetaIcon(const ToInstDa* element) const override;
    int GetDefaultIcon(int code) const override;
    int GetEntityIcon(const ToEntityDa* entity) const override;

    String GetListType() const override { return m_loaded.listType; }
    void SetListType(const String& entityName) override;
    String GetResultType() const override { return m_loaded.resultType; }
    void SetResultType(const String& entityName) override;
    bool IsListTypeElement(const ToInstDa* element, const String& entityName) const override;
    bool IsMarkable(const ToInstDa* element, const String& entityName, int nodeKind) const override;

    std::span<ToEntityDa* const> GetListEntities() override;
    std::span<ToEntityDa* const> GetCurrentListEntities() override;
    ToInstDa* GetListTypeElement() override;
    String GetListTypeEntityName() override;
    ToEntityDa* GetListTypeEntity() override;
    std::unique_ptr<CAttributeSelectionNode> BuildAttributeSelection() override;

    ToEntityDa* GetElementEntity(const ToInstDa* element) const override;
    ToInstDa* FindElementOfEntity(const ToEntityDa* entity) const override;
    ToInstDa* GetParentElement(const ToInstDa* element) const override;

private:
    /// All that a reset forgets.
    struct Loaded
    {
        ConfigFile file;
        ConfigFile configFile;
        ComPtr<ToStructureDa> structure;

        // The parts of the global configuration, whose options are read when they are asked for.
        const ToInstDa* resultConfig = nullptr;
        const ToInstDa* treeConfig = nullptr;
        const ToInstDa* listConfig = nullptr;

        bool caseSensitive = false;
        bool showAllRecursive = false;
        String rootName;
        String listType;
        String resultType;

        ResolvedDefinition definition;
        /// What `GetCurrentListEntities` points at when it is one entity.
        ToEntityDa* singleListEntity = nullptr;
        /// The entities for which `BuildDefinition` has added a root.
        std::set<String> defaultRoots;
    };

    int ReadGlobalOptions(const ToInstDa& global);
    int ReadResultConfiguration(const ToInstDa& config);
    int ReadTreeConfiguration(const ToInstDa& config);
    int ReadListConfiguration(const ToInstDa& config);

    ToEntityDa* FindConfigEntity(const wchar_t* name) const;
    /// A value that names something of the browsed store; empty while none is open.
    String ReadStoreName(const ToInstDa* instance, const wchar_t* attribute) const;
    String FoldCase(String entityName) const;
    bool IsKindOf(const String& entityName, const String& baseName) const;

    CDataBaseIF* m_dataBase = nullptr;
    CViewConnect* m_owner = nullptr;
    Loaded m_loaded;

    Paging m_paging;
    InfoColumn m_typeInfo;
    InfoColumn m_valueInfo;
    bool m_showMetaInfo = false;
    bool m_showMetaMenu = false;
    bool m_enableContextMenu = false;
    bool m_enableMultipleSelection = false;
    bool m_enableDragDrop = true;
    bool m_sorted = true;
    bool m_showAttributeList = true;
    bool m_showSearchList = true;
    bool m_showPropertyList = true;
    String m_attributeListTitle;
    String m_searchListTitle;
};
