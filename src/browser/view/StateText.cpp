/*
 * Escapes and unescapes keys and splits a state into its entries without recursion. The entries
 * returned hold keys that are still escaped and that point into the state text, which must outlive
 * them.
 */
#include "browser/view/StateText.h"

namespace
{

struct KeyEscape
{
    wchar_t character;
    std::wstring_view sequence;
};

constexpr KeyEscape kHash = {L'#', L"%23"};
constexpr KeyEscape kPercent = {L'%', L"%25"};

/// The position of the next `kOpenEntry` or `kCloseEntry`.
std::size_t FindDelimiter(std::wstring_view text) noexcept
{
    // A "#" followed by neither bracket is part of the word around it.
    std::size_t found = text.find(L'#');
    while (found != text.npos && !text.substr(found).starts_with(kOpenEntry) &&
           !text.substr(found).starts_with(kCloseEntry))
        found = text.find(L'#', found + 1);
    return found;
}

} // namespace

std::wstring_view StateNameOf(Pane tree) noexcept
{
    return tree == Pane::LowerTree ? L"tree2" : L"tree1";
}

std::wstring EscapeStateKey(std::wstring_view text)
{
    // "%23" becomes "%2523" and so does not read back as "#".
    std::wstring key;
    for (const wchar_t unit : text)
    {
        if (unit == kHash.character)
            key += kHash.sequence;
        else if (unit == kPercent.character)
            key += kPercent.sequence;
        else
            key += unit;
    }
    return key;
}

std::wstring UnescapeStateKey(std::wstring_view key)
{
    std::wstring text;
    while (!key.empty())
    {
        // One pass is essential: replacing "%25" first throughout would turn "%2523" into "%23"
        // and then into "#".
        const KeyEscape* escape = key.starts_with(kHash.sequence)      ? &kHash
                                  : key.starts_with(kPercent.sequence) ? &kPercent
                                                                       : nullptr;
        text += escape ? escape->character : key.front();
        key.remove_prefix(escape ? escape->sequence.size() : 1);
    }
    return text;
}

std::vector<StateEntry> ReadStateEntries(std::wstring_view state, Pane tree)
{
    std::vector<StateEntry> entries;
    std::size_t openEntries = 0;
    bool isThisTree = false;
    bool keyFollows = false;
    for (std::size_t end = FindDelimiter(state); end != state.npos; end = FindDelimiter(state))
    {
        const std::wstring_view word = state.substr(0, end);
        // Outside all entries the word is a tree's name. In "tree1#(root#(Test#)#)", "root" is
        // read with one entry open and gets depth 0, "Test" depth 1.
        if (openEntries == 0)
            isThisTree = word == StateNameOf(tree);
        else if (keyFollows && isThisTree && openEntries <= kMaxStateDepth)
            entries.push_back({openEntries - 1, word});

        // Only a word right after "#(" is a key. Entries are counted for the other tree and beyond
        // the depth limit too, or the closing brackets would not match.
        keyFollows = state.substr(end).starts_with(kOpenEntry);
        if (keyFollows)
            ++openEntries;
        else if (openEntries > 0)
            --openEntries;
        // Both delimiters have the same length, so either size would do.
        state.remove_prefix(end + kOpenEntry.size());
    }
    return entries;
}
