#pragma once

#include <string>

/// The panes never look into a node: what they need of it they are given, or ask their owner.
class CBrowseNode;

/// The numbers by which panes are named to the view and the host. `UpperTree` also stands for the trees as a whole.
enum class Pane : int
{
    UpperTree = 1,
    LowerTree = 2,
    AttributeList = 4,
    SearchList = 8,
    PropertyList = 16,
};

constexpr Pane kTrees[] = {Pane::UpperTree, Pane::LowerTree};

constexpr Pane OtherTree(Pane tree) noexcept
{
    return tree == Pane::UpperTree ? Pane::LowerTree : Pane::UpperTree;
}

/// The state of a node's check box, which is also the number of its `StateImage`.
enum class MarkState : int
{
    None = 0,
    Unmarked = 1,
    Marked = 2,
    PartlyMarked = 3,
};

/// The help contexts that the panes report.
enum PaneHelpContext : unsigned
{
    eHelpTree = 10100,
    eHelpBrowserSettings = 10103,
    eHelpPropertyList = 20000,
};

/// What the view hands the tree controller for a node that is to be shown.
struct CTreeItemInfo
{
    CBrowseNode* node = nullptr;
    /// The node's parent node, hidden or not. Items are sorted among those that share it.
    const CBrowseNode* parentNode = nullptr;
    std::wstring name = {};
    std::wstring typeText = {};
    std::wstring valueText = {};
    bool hasChildren = false;
    /// The node is listable; other items do not stay selected.
    bool selectable = false;
    bool selected = false;
    bool isContinue = false;
    bool hasCheckBox = false;
    MarkState markState = MarkState::Unmarked;
    int image = 0;
    int extraValue = 0;
};

/// What the view hands a list for a node that is to have a row.
struct CListItemInfo
{
    CBrowseNode* node = nullptr;
    std::wstring name = {};
    int image = 0;
    int overlay = 0;
    bool hasCheckBox = false;
    MarkState markState = MarkState::Unmarked;
};
