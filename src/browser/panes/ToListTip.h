#pragma once

#include <widgets/ListTip.h>
#include <widgets/TreeCtrl.h>

#include <functional>

/// The tip of a tree: it shows the whole of a text that its column or the window cuts off.
class ToListTip : public widgets::ListTip
{
public:
    /// A tip for a cell whose text is not cut off; an empty one shows none.
    using TextSource = std::function<String(widgets::TreeItem, int column)>;

    /// `source` may be null.
    ToListTip(widgets::TreeCtrl& tree, TextSource source) : ListTip(tree), m_tree(tree), m_source(std::move(source)) {}

    /// Whether a tip is shown for what the pointer is over now.
    bool ShowTipFor(const widgets::TreeHit& hit);

private:
    widgets::TreeCtrl& m_tree;
    TextSource m_source;
    widgets::TreeHit m_shownFor;
};
