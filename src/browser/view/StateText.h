#pragma once

// The syntax of the scroll and expansion states: for each tree its name and one entry, where an entry is "#(", a key,
// the entries below it, and "#)".
//
//     tree1#(root#(Test#(Test 1#)#)#(Event#)#)tree2#(#)

#include "browser/panes/PaneTypes.h"

#include <string_view>
#include <vector>

inline constexpr std::wstring_view kOpenEntry = L"#(";
inline constexpr std::wstring_view kCloseEntry = L"#)";
/// A store with circular references has branches of any depth. Reading follows them no further than this.
inline constexpr std::size_t kMaxStateDepth = 256;

struct StateEntry
{
    /// 0 for the outermost.
    std::size_t depth;
    std::wstring_view key;

    bool operator==(const StateEntry&) const = default;
};

std::wstring_view StateNameOf(Pane tree) noexcept;

/// A key holds no "#". Keys are compared in this form, and never turned back.
std::wstring EscapeStateKey(std::wstring_view text);

/// The entries of one tree, each before those below it. Any text is accepted: a key that is cut off is left out.
std::vector<StateEntry> ReadStateEntries(std::wstring_view state, Pane tree);
