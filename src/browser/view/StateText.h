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

/// A key holds no "#": it is written "%23", and "%" is written "%25", so that every key reads back as it was.
std::wstring EscapeStateKey(std::wstring_view text);
/// Undoes `EscapeStateKey`. Older texts wrote "#" as "%23" but left "%" as it was, so any other "%" stands for itself.
std::wstring UnescapeStateKey(std::wstring_view key);

/// The entries of one tree, each before those below it. Any text is accepted: a key that is cut off is left out.
std::vector<StateEntry> ReadStateEntries(std::wstring_view state, Pane tree);
