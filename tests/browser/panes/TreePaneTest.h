#pragma once

#include "PaneTest.h"

#include "resources/browser/Images.h"

/// The panes with a root in both trees, which is neither selectable nor markable.
class TreePaneTest : public PaneTest
{
protected:
    TreePaneTest()
    {
        root.info.selectable = root.info.hasCheckBox = false;
        root.info.hasChildren = true;
        root.info.image = eImageDataStore;
        trees->InsertChildren(nullptr, {root.info});
    }

    /// Gives the root these children and expands it in both trees.
    void Open(const Texts& names)
    {
        for (const std::wstring& name : names)
            AddNode(name, &root);
        for (const Pane tree : kTrees)
            trees->ExpandNode(root.record.get(), tree);
        TakeCalls();
    }

    /// The names of the rows; with `onlySelected`, of the selected ones.
    static Texts Rows(const CInstTree& tree, bool onlySelected = false)
    {
        Texts names;
        for (int row = 0; row < tree.Items().RowCount(); ++row)
        {
            if (!onlySelected || tree.Items().IsSelected(tree.Items().ItemAt(row)))
                names.emplace_back(tree.GetItemText(tree.Items().ItemAt(row), 0));
        }
        return names;
    }

    static CPoint LabelOf(CInstTree& tree, int row)
    {
        const CRect cell = tree.GetCellRect(tree.Items().ItemAt(row), 0);
        return tree.ClientToScreen(CPoint(cell.left + 4, cell.Center().y));
    }

    static CPoint CheckBoxOf(CInstTree& tree, int row) { return LabelOf(tree, row) - CSize(30, 0); }

    CInstTree& upper = trees->GetTree(Pane::UpperTree);
    CInstTree& lower = trees->GetTree(Pane::LowerTree);
    TestNode& root = AddNode(L"root");
};
