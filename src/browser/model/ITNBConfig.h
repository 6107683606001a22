#pragma once

#include "base/hv/qar/StringBase.h"

#include <memory>
#include <span>
#include <vector>

class CAttributeSelectionNode;
class CDataBaseIF;
class CViewConnect;
class ToEntityDa;
class ToInstDa;
class ToStructureDa;

/// The result type that stands for "nothing can be marked"; it may come in either letter case.
inline constexpr wchar_t kNoResultType[] = L"_NO";

/// The browse configuration: the definition of what the browser shows of a store, and the browser's options.
///
/// The definition is a graph of *elements*, instances of the configuration's own structure, each of which names an
/// entity of the browsed store or a relation that leads to some. Elements and entities are borrowed, and last until
/// the next `Reset`. Every query accepts a null element.
class ITNBConfig
{
public:
    struct Paging
    {
        bool active = true;
        /// The page size, at least 1.
        int maxData = 100;
    };

    /// A column of the trees, and whether the context menu offers to switch it.
    struct InfoColumn
    {
        bool shown = false;
        bool inMenu = false;
    };

    virtual ~ITNBConfig() = default;

    /// Comes before anything is loaded. The gateway is borrowed.
    virtual void SetDataBase(CDataBaseIF* dataBase) = 0;
    virtual void SetOwner(CViewConnect* owner) = 0;
    /// True while the gateway has a store open.
    virtual bool IsSourceBrowsable() const = 0;

    // Loading. Codes are 0 or a `BrowserStatus`, or come from the data cache.

    /// Resets, then loads a file. With `deleteAfterUse` the file goes at the next reset, or at once when it is refused.
    [[nodiscard]] virtual int Load(const String& path, bool deleteAfterUse) = 0;
    /// Applies the options of what was loaded.
    [[nodiscard]] virtual int ReadGlobalConfiguration() = 0;
    /// Resets, then uses `structure`, which may be null. Unless it is `notOwned`, the caller's reference is taken over.
    virtual void SetStructure(ToStructureDa* structure, bool notOwned) = 0;
    virtual ToStructureDa* GetStructure() const = 0;
    /// Forgets the definition and what came with it. The options below and the list titles stay.
    virtual void Reset() = 0;
    /// Names a file that declares the entities against which `Load` reads, until the next `Reset`. Returns the
    /// previous name, or an empty one when that file was temporary and has now been deleted.
    virtual String SetConfigFileName(const String& path, bool deleteOnRelease) = 0;
    virtual String GetConfigFileName() const = 0;
    virtual String GetLoadedFileName() const = 0;

    // Options.

    virtual bool GetEnableContextMenu() const = 0;
    virtual void SetEnableContextMenu(bool enable) = 0;
    virtual bool GetEnableMultipleSelection() const = 0;
    virtual void SetEnableMultipleSelection(bool enable) = 0;
    virtual bool GetEnableDragDrop() const = 0;
    virtual void SetEnableDragDrop(bool enable) = 0;
    virtual bool IsUnsorted() const = 0;
    virtual void SetSorted(bool sorted) = 0;

    virtual Paging GetMaxData() const = 0;
    /// A size below 1 is ignored.
    virtual void SetMaxData(int maxData) = 0;
    virtual void SetMaxDataActive(bool active) = 0;

    virtual InfoColumn GetShowTypeInfo() const = 0;
    virtual void SetShowTypeInfo(bool show) = 0;
    virtual void SetShowTypeMenu(bool show) = 0;
    virtual InfoColumn GetShowValueInfo() const = 0;
    virtual void SetShowValueInfo(bool show) = 0;
    virtual void SetShowValueMenu(bool show) = 0;
    virtual bool GetShowMetaInfo() const = 0;
    virtual void SetShowMetaInfo(bool show) = 0;
    virtual bool GetShowMetaMenu() const = 0;

    virtual bool GetShowAttributeList() const = 0;
    virtual void SetShowAttributeList(bool show) = 0;
    virtual bool GetShowSearchList() const = 0;
    virtual void SetShowSearchList(bool show) = 0;
    virtual bool GetShowPropertyList() const = 0;
    virtual void SetShowPropertyList(bool show) = 0;
    virtual bool IsAnyListShown() const = 0;

    /// When none is set, the store's name is taken, and kept.
    virtual String GetRootName() = 0;
    virtual void SetRootName(const String& name) = 0;
    virtual String GetAttributeListTitle() const = 0;
    virtual void SetAttributeListTitle(const String& title) = 0;
    virtual String GetSearchListTitle() const = 0;
    virtual void SetSearchListTitle(const String& title) = 0;

    // What the global configuration says; false or empty until it has been read.

    /// Every entity of the store is to be browsed: see `BuildDefinition`.
    virtual bool GetShowAllAttributesRecursive() const = 0;
    virtual bool IsOneTree() const = 0;
    virtual bool IsResultShowName() const = 0;
    virtual bool IsResultShowType() const = 0;
    /// The attribute paths that are shown with result nodes.
    virtual std::vector<String> GetListOfAttributes() const = 0;

    /// Whether the query builder indents its entities; no definition asks for that.
    virtual bool GetDefinitionFlag() const = 0;
    /// Whether list columns show the image of their data type; they always do.
    virtual bool GetFixedFlag() const = 0;

    // The definition. Roots and children are numbered from 1.

    virtual int CountBrowseRoots() const = 0;
    virtual ToInstDa* GetBrowseRoot(int index) const = 0;
    /// Adds a root that shows all attributes recursively for each entity of the store. A later call adds only the
    /// roots of entities that are new, so that refreshing a tree does not double them.
    virtual int BuildDefinition() = 0;

    virtual int CountChildElements(const ToInstDa* element) const = 0;
    virtual ToInstDa* GetChildElement(const ToInstDa* element, int index) const = 0;
    /// True also when the element shows all attributes recursively.
    virtual bool HasChildElements(const ToInstDa* element) const = 0;
    /// The name of an entity or of a reference attribute, as `GetBrowseType` says.
    virtual String GetElementName(const ToInstDa* element) const = 0;
    /// A `NodeKind` or a `DataTypeCode`; 0 when it is unknown.
    virtual int GetBrowseType(const ToInstDa* element) const = 0;
    /// The attribute whose value names the element's instances; empty when there is none.
    virtual String GetRepresentedBy(const ToInstDa* element) const = 0;
    // Both are true for a null element: what lies below a recursive element has none of its own.
    virtual bool IsShowMetaInfo(const ToInstDa* element) const = 0;
    virtual bool IsShowAllAttributesRecursive(const ToInstDa* element) const = 0;

    // `NodeImage` numbers; -1 when the element names none.
    virtual int GetBrowseIcon(const ToInstDa* element) const = 0;
    virtual int GetBrowseOverlay(const ToInstDa* element) const = 0;
    virtual int GetBrowseMetaIcon(const ToInstDa* element) const = 0;
    /// Of a `NodeKind` or a `DataTypeCode`.
    virtual int GetDefaultIcon(int code) const = 0;
    virtual int GetEntityIcon(const ToEntityDa* entity) const = 0;

    // The list type says which nodes can be listed and selected, the result type which can be marked. Both are entity
    // names, and are kept in lower case unless the store's names are case-sensitive.

    virtual String GetListType() const = 0;
    /// With an empty list type, the elements with the option LIST_TYPE are listed.
    virtual void SetListType(const String& entityName) = 0;
    virtual String GetResultType() const = 0;
    virtual void SetResultType(const String& entityName) = 0;
    virtual bool IsListTypeElement(const ToInstDa* element, const String& entityName) const = 0;
    virtual bool IsMarkable(const ToInstDa* element, const String& entityName, int nodeKind) const = 0;

    // What follows from walking the definition over the store, which happens on first use. A span is good until the
    // next `Reset` or `SetListType`.

    /// Every entity that the definition reaches.
    virtual std::span<ToEntityDa* const> GetListEntities() = 0;
    /// The entities that a search covers.
    virtual std::span<ToEntityDa* const> GetCurrentListEntities() = 0;
    /// The first element that is of the list type, children before their parent.
    virtual ToInstDa* GetListTypeElement() = 0;
    virtual String GetListTypeEntityName() = 0;
    virtual ToEntityDa* GetListTypeEntity() = 0;
    /// The tree of the attributes that the lists can show; null when there is no list type.
    virtual std::unique_ptr<CAttributeSelectionNode> BuildAttributeSelection() = 0;

    // These answer from the last walk, and null before the first.

    virtual ToEntityDa* GetElementEntity(const ToInstDa* element) const = 0;
    virtual ToInstDa* FindElementOfEntity(const ToEntityDa* entity) const = 0;
    /// The element before this one on the way from a root to the list-type element.
    virtual ToInstDa* GetParentElement(const ToInstDa* element) const = 0;
};

/// A new `CTNBConfig` with the default options and no definition.
std::unique_ptr<ITNBConfig> CreateTNBConfig();
