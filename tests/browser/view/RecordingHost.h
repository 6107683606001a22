/*
 * Plays the host of a view in tests, so that they can check what was reported and act in the
 * middle of a report. Apart from the status text, which is ignored, the callbacks end in Note,
 * which logs the name with the node's text and then runs onReport. Tests read the log with Take,
 * which also empties it. Answers the view waits for, such as the drop effect or whether a branch
 * opens, are set before Note runs.
 */
#pragma once

#include "browser/view/AXToTreeBrowser.h"
#include "browser/view/BrowseNode.h"

#include <functional>
#include <utility>

/// Stands in for the control: it notes what the view reports, as "marked Cold", and answers as the test says.
class RecordingHost final : public IAXToTreeBrowser
{
public:
    using Reports = std::vector<std::wstring>;

    /// What has been reported since the last call, or only that which begins with `prefix`.
    Reports Take(std::wstring_view prefix = {})
    {
        // The whole log is emptied, even with a prefix: after "focus Brake" and "copy",
        // Take(L"copy") returns "copy", and the focus report is gone for good.
        Reports reports = std::exchange(m_reports, {});
        std::erase_if(reports, [&](const std::wstring& report) { return !report.starts_with(prefix); });
        return reports;
    }

    /// Runs inside every report, and is given its name.
    std::function<void(std::wstring_view)> onReport;
    // `effect` is null when the items are copied and points to the drag's effect when they are
    // dragged, so a handler for both has to test it.
    std::function<void(TransportData&, DWORD* effect)> onTransport;
    bool opensBranches = true;

    void OnStatusText(const String&) override {}
    void OnMarked(CBrowseNode* node) override { Note(L"marked", node); }
    void OnUnmarked(CBrowseNode* node) override { Note(L"unmarked", node); }
    void OnSelected(CBrowseNode* node) override { Note(L"selected", node); }
    void OnDeselected(CBrowseNode* node) override { Note(L"deselected", node); }
    void OnHelp(unsigned) override { Note(L"help", nullptr); }
    void OnFocusChanged(CBrowseNode* node, DWORD, Pane) override { Note(L"focus", node); }
    void OnKeyPressed(CBrowseNode* node, UINT, DWORD, Pane) override { Note(L"key", node); }
    void OnShowingContextMenu(CBrowseNode* node, IMenuPointsImpl*, bool&, Pane) override { Note(L"menu", node); }
    void OnContextMenuPointSelected(CBrowseNode* node, IMenuPointImpl*, Pane) override { Note(L"point", node); }
    void OnDrop(IDataObject*, CBrowseNode* node, DWORD, DWORD&, Pane) override { Note(L"drop", node); }
    void OnPaste(IDataObject*, CBrowseNode* node, Pane) override { Note(L"paste", node); }

    bool AskFilterFileName(bool) override
    {
        Note(L"file", nullptr);
        return false;
    }

    void OnElementDoubleClicked(CBrowseNode* node, bool& openBranch) override
    {
        openBranch = opensBranches;
        Note(L"double", node);
    }

    void OnDragOver(IDataObject*, CBrowseNode* node, DWORD, DWORD& effect, bool&, Pane) override
    {
        // Accepts the drop; with DROPEFFECT_NONE, OLE would not deliver one.
        effect = DROPEFFECT_COPY;
        Note(L"over", node);
    }

    void OnDrag(TransportData* items, DWORD, DWORD& effect, Pane) override
    {
        if (onTransport)
            onTransport(*items, &effect);
        Note(L"drag", nullptr);
    }

    void OnCopy(TransportData* items, Pane) override
    {
        if (onTransport)
            onTransport(*items, nullptr);
        Note(L"copy", nullptr);
    }

private:
    void Note(const std::wstring& name, const CBrowseNode* node)
    {
        // The text is copied and logged before onReport runs, since the handler may delete the
        // node or call Take. Nothing touches the node afterwards.
        m_reports.push_back(node ? name + L" " + node->text : name);
        if (onReport)
            onReport(name);
    }

    Reports m_reports;
};
