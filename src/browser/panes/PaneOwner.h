#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"
#include "browser/panes/PaneTypes.h"

#include <commctrl.h>

#include <memory>
#include <span>
#include <vector>

class CAttributeSelection;
class CDataBaseIF;
class CIBrowseXList;
class CTreeNodeRecord;
class ITNBConfig;
class ToInstDa;
struct IMenuPointImpl;
struct IMenuPointsImpl;

/// What the trees and lists need of the view that owns them.
///
/// The panes expect anything of a call that can reach the host: nodes may be gone afterwards, and so may the panes.
/// They pass only nodes that exist.
class IPaneOwner
{
public:
    /// The descriptions of a node's children, and 0 or the reason why there are none.
    struct Children
    {
        std::vector<CTreeItemInfo> items;
        int status = 0;
    };

    // Neither is null.
    virtual ITNBConfig* GetConfig() const = 0;
    virtual CDataBaseIF* GetDataBase() const = 0;
    virtual bool IsFilterActive() const = 0;

    /// Whether the node still exists; it must not be looked into to tell.
    virtual bool HasNode(const CBrowseNode* node) const = 0;
    /// The node's own pointer to its record, which the tree controller fills and empties.
    virtual std::unique_ptr<CTreeNodeRecord>& TreeRecordOf(CBrowseNode* node) = 0;
    virtual ToInstDa* InstanceOf(const CBrowseNode* node) const = 0;
    virtual bool IsMarked(const CBrowseNode* node) const = 0;
    virtual bool IsListable(const CBrowseNode* node) const = 0;

    virtual Children GetChildren(CBrowseNode* node) = 0;
    virtual void ContinuePage(CBrowseNode* continueNode) = 0;
    virtual void ShowInTree(CBrowseNode* node, Pane tree) = 0;
    /// Everything for a null node.
    virtual int UpdateBranch(CBrowseNode* node) = 0;
    virtual void ToggleMetaInfo() = 0;

    virtual void SetSelection(const std::vector<CBrowseNode*>& nodes) = 0;
    virtual int DeselectTwinItems(CBrowseNode* node) = 0;
    /// Clears the node's selected flag and does nothing else.
    virtual void ClearSelectedFlag(CBrowseNode* node) = 0;
    virtual void SetNodeMark(CBrowseNode* node, MarkState state) = 0;
    virtual void SetListMarkedNodes(bool list) = 0;
    /// The node has left the search list: it is deleted unless something else shows it.
    virtual void ReleaseSearchResult(CBrowseNode* node) = 0;

    /// One text for each instance, of which any may be null.
    virtual std::vector<String> GetValueTexts(std::span<ToInstDa* const> instances, const String& attribute) = 0;
    /// Replaces each instance by the one that its attribute refers to, or by null. Not 0 when none is left.
    virtual int FollowReference(const String& attribute, std::span<ToInstDa*> instances) = 0;

    virtual HRESULT FilterDialog() = 0;
    /// A filter file that cannot be read leaves the filter off.
    virtual void ActivateFilter(bool on) = 0;
    virtual void Find() = 0;
    virtual void ShowPropertiesOf(CBrowseNode* node) = 0;
    /// Runs the attribute dialog for `list`, which changes the marks of `selection`. True when the user confirmed.
    virtual bool ChooseAttributes(const String& title, CAttributeSelection& selection, CIBrowseXList& list) = 0;

    // The user has moved the bar between the trees, or that between the trees and the lists.
    virtual void RecordRowHeights() = 0;
    virtual void RecordColumnWidths() = 0;

    // What the host is to hear of. Any `node` may be null; `keyState` holds MK_ flags.
    virtual void NotifyFocus(CBrowseNode* node, DWORD keyState, Pane pane) = 0;
    virtual void NotifyKey(CBrowseNode* node, UINT key, DWORD keyState, Pane pane) = 0;
    virtual void NotifyDoubleClick(CBrowseNode* node, bool& openBranch) = 0;
    virtual void NotifyContextMenu(CBrowseNode* node, IMenuPointsImpl* points, bool& show, Pane pane) = 0;
    virtual void NotifyMenuPoint(CBrowseNode* node, IMenuPointImpl* point, Pane pane) = 0;
    virtual void NotifyHelp(unsigned context) = 0;
    virtual void NotifyDragOver(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& effect, Pane pane) = 0;
    virtual void NotifyDrop(IDataObject* data, CBrowseNode* node, DWORD keyState, DWORD& effect, Pane pane) = 0;
    /// `image` shows the dragged item and lasts for the call.
    virtual void StartDrag(HIMAGELIST image, Pane pane) = 0;

protected:
    ~IPaneOwner() = default;
};
