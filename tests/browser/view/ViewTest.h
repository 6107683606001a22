#pragma once

#include "RecordingHost.h"
#include "browser/panes/InstTree.h"
#include "browser/panes/ListView.h"
#include "browser/view/ViewConnect.h"
#include "main/Text.h"
#include "support/Input.h"
#include "support/Stores.h"
#include "support/TestCache.h"
#include "support/TestWindow.h"

using Reports = RecordingHost::Reports;

/// A view whose query dialogs the test fills in.
class ViewWithScriptedDialogs final : public CViewConnect
{
public:
    ViewWithScriptedDialogs() : CViewConnect(CreateTNBConfig()) {}

    std::function<int(CIBrowseXFilter&, QueryDialogData&)> dialog;

protected:
    int RunQueryDialog(CIBrowseXFilter& filter, QueryDialogData& data) override { return dialog(filter, data); }
};

/// A view with its real panes in a window, over the small archive, with multiple selection and no meta information.
/// Nodes are named by the texts of the items below the root: "Brake/Cold".
class ViewTest : public testing::Test
{
protected:
    /// Tests, their measurements and their channels, each with a meta level.
    static const wchar_t kChain[];
    /// Both the tests with their measurements, and all measurements directly: each of those has two nodes.
    static const wchar_t kTwoWays[];

    struct Options
    {
        std::wstring markType = L"Measurement";
        std::wstring listType = L"Measurement";
        int pageSize = 100;
        std::wstring global = {};
        std::wstring tree = {};
    };

    ViewTest() { MakeView(); }

    void MakeView();
    /// Opens `cache`, which the test may have changed or replaced.
    void Open(std::wstring_view definition, const Options& options);
    void Open(std::wstring_view definition = kChain) { Open(definition, Options()); }
    /// Gives the test "Engine" `count` more measurements, "m4" and so on.
    void AddMeasurements(int count);
    void Rename(const wchar_t* entity, int id, const wchar_t* name);

    /// Throws when the trees have no such item.
    CBrowseNode* Node(std::wstring_view path) const;
    /// Expands the item and all above it.
    void Expand(std::wstring_view path, Pane tree = Pane::UpperTree);
    void Collapse(std::wstring_view path);
    void ClickItem(std::wstring_view path, const HeldKeys& held = {}, Pane tree = Pane::UpperTree);
    void ClickCheckBox(std::wstring_view path);
    CPoint PointOf(std::wstring_view path, widgets::TreeHit::Area area = widgets::TreeHit::Area::Label,
                   Pane tree = Pane::UpperTree);
    /// Searches the measurements through the dialog.
    void Find(const wchar_t* namePattern);

    /// What can be seen below the root, as "Brake~(Cold+* Hot) Engine": marked +, partly marked ~, selected *.
    std::wstring Shown(Pane tree = Pane::UpperTree) const;
    /// The names in a list, the marked ones with a +.
    std::wstring Rows(Pane list = Pane::AttributeList) const;
    CPoint RowPoint(Pane list, int row, int part = LVIR_LABEL) const;
    // The names of what the host gets.
    std::wstring Marked() const;
    std::wstring Selected() const;

    CInstTree& Tree(Pane tree = Pane::UpperTree) const { return view->GetTreeController().GetTree(tree); }
    CListCtrl& List(Pane list) const;

    ComPtr<ToStructureDa> cache = MakeCache(kArchiveBody);
    RecordingHost host;
    TestWindow window{{760, 520}};
    std::shared_ptr<ViewWithScriptedDialogs> view;
};

/// Confirms a query dialog with one condition on the names of the measurements, or with none for an empty pattern.
int ConfirmNamePattern(QueryDialogData& data, const String& pattern);
