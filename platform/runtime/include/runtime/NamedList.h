#pragma once

#include "base/com/HResult.h"
#include "base/hv/qar/StringBase.h"

#include <cstdlib>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace hv::orv::com
{

/// Values in order, each under a name that is unique ignoring case. Finding and removing by name take constant time,
/// and so does each step of a walk by number. A number or name that names nothing throws E_INVALIDARG.
template <class Value>
class NamedList
{
public:
    struct Entry
    {
        String name;
        Value value;
    };

    NamedList() = default;
    NamedList(const NamedList&) = delete;
    NamedList& operator=(const NamedList&) = delete;

    long Count() const noexcept { return static_cast<long>(m_entries.size()); }
    auto begin() const noexcept { return m_entries.cbegin(); }
    auto end() const noexcept { return m_entries.cend(); }

    bool Contains(const String& name) const { return m_index.contains(name); }
    const Value& At(long index) { return Locate(index)->value; }
    const Value& At(const String& name) { return Locate(name)->value; }

    /// `wanted` when it is free; else `wanted`, an underscore and the next number of a counter that never goes back.
    String MakeUniqueName(const String& wanted)
    {
        String name = wanted;
        while (Contains(name))
            name = wanted + FormatString(L"_%u", m_nextSuffix++);
        return name;
    }

    /// False when the name is taken.
    bool Append(const String& name, Value value)
    {
        Entries added;
        added.push_back({name, std::move(value)});
        if (!m_index.emplace(name, added.begin()).second)
            return false;
        m_entries.splice(m_entries.end(), added);
        return true;
    }

    /// Gives the name that is used: `newName`, made unique unless it differs from `oldName` only in case.
    String Rename(const String& oldName, const String& newName)
    {
        if (oldName == newName)
            return newName;
        const Position entry = Locate(oldName);
        String used = MakeUniqueName(newName);
        m_index.emplace(used, entry);
        m_index.erase(entry->name);
        entry->name = used;
        return used;
    }

    /// Gives the value, so that it is destroyed only when the list is in order again.
    Value Remove(long index)
    {
        const Position entry = Locate(index);
        const Position next = std::next(entry);
        Value removed = Erase(entry);
        if (next != m_entries.end())
            m_cursor = {next, index};
        return removed;
    }

    Value Remove(const String& name) { return Erase(Locate(name)); }

    void Clear() noexcept
    {
        const Entries removed = std::exchange(m_entries, {});
        m_index.clear();
        m_cursor = {};
    }

    void Swap(long first, long second)
    {
        const Position one = Locate(first);
        const Position other = Locate(second);
        if (one == other)
            return;
        std::swap(m_index.at(one->name), m_index.at(other->name));
        one->name.swap(other->name);
        std::swap(one->value, other->value);
    }

private:
    using Entries = std::list<Entry>;
    using Position = typename Entries::iterator;

    /// The entry that was last reached by number; none while `index` is negative.
    struct Cursor
    {
        Position position{};
        long index = -1;
    };

    Position Locate(long index)
    {
        if (index < 0 || index >= Count())
            ThrowHResult(E_INVALIDARG);
        Cursor start = index < Count() / 2 ? Cursor{m_entries.begin(), 0} : Cursor{m_entries.end(), Count()};
        if (m_cursor.index >= 0 && std::abs(index - m_cursor.index) < std::abs(index - start.index))
            start = m_cursor;
        m_cursor = {std::next(start.position, index - start.index), index};
        return m_cursor.position;
    }

    Position Locate(const String& name)
    {
        const auto found = m_index.find(name);
        if (found == m_index.end())
            ThrowHResult(E_INVALIDARG);
        return found->second;
    }

    Value Erase(Position entry)
    {
        m_index.erase(entry->name);
        Value removed = std::move(entry->value);
        m_entries.erase(entry);
        m_cursor = {};
        return removed;
    }

    Entries m_entries;
    std::unordered_map<String, Position, qar::NoCaseHash> m_index;
    Cursor m_cursor;
    unsigned m_nextSuffix = 1;
};

} // namespace hv::orv::com
