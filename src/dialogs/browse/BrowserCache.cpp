/*
 * Keeps browse windows in a map under their store and two files, so that a later dialog can take
 * up the window of an earlier one. Insert notes the write times of the files, and Lookup compares
 * them with the present ones before it hands a window out. Each insertion also stamps its entry
 * from a rising counter, and the lowest stamp goes first when a new key finds the map full.
 */
#include "dialogs/browse/BrowserCache.h"

#include <algorithm>
#include <tuple>

// Destroying a window runs a control's code, which may come back here. So an entry is first taken out of the map, and
// destroyed when the map is whole again.

bool CBrowserCache::Key::operator<(const Key& other) const noexcept
{
    if (store != other.store)
        return std::less<>()(store.get(), other.store.get());
    return std::tie(configurationFile, settingsFile) < std::tie(other.configurationFile, other.settingsFile);
}

CBrowserCache& CBrowserCache::Instance()
{
    static CBrowserCache cache;
    return cache;
}

CBrowserCache::WriteTime CBrowserCache::ReadWriteTime(const String& file) noexcept
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(file.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return std::nullopt;

    FindClose(search);
    return ULARGE_INTEGER{{found.ftLastWriteTime.dwLowDateTime, found.ftLastWriteTime.dwHighDateTime}}.QuadPart;
}

CBrowserCache::Window CBrowserCache::Lookup(const Key& key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;

    const Entry& entry = found->second;
    const WriteTime configurationTime = ReadWriteTime(key.configurationFile);
    const bool hasNewConfiguration = configurationTime && configurationTime != entry.configurationTime;
    // A configuration file that cannot be found counts as unchanged. A missing settings file does
    // not: Insert stores no entry without its time, so "no time" differs and the entry goes.
    if (hasNewConfiguration || ReadWriteTime(key.settingsFile) != entry.settingsTime)
    {
        const Entries::node_type outdated = m_entries.extract(found);
        return nullptr;
    }

    // The map itself holds one reference, so any more mean that a dialog has the window.
    const bool isShown = entry.window.use_count() > 1;
    return isShown ? nullptr : entry.window;
}

bool CBrowserCache::Insert(const Key& key, const Window& window)
{
    const WriteTime settingsTime = ReadWriteTime(key.settingsFile);
    if (!settingsTime)
        return false;

    if (!m_entries.contains(key))
        MakeRoom();

    const Entry added{.configurationTime = ReadWriteTime(key.configurationFile), .window = window};
    // For a known key this leaves the window and its configuration time alone, since the window
    // still shows what it loaded then. Only the settings time and the stamp are renewed.
    Entry& entry = m_entries.try_emplace(key, added).first->second;
    entry.settingsTime = settingsTime;
    entry.stamp = ++m_lastStamp;
    return true;
}

void CBrowserCache::MakeRoom()
{
    while (m_entries.size() >= kCapacity)
    {
        const auto oldest = std::ranges::min_element(m_entries, {}, [](const auto& at) { return at.second.stamp; });
        const Entries::node_type evicted = m_entries.extract(oldest);
    }
}

void CBrowserCache::RemoveStore(const IStoreIdentity* store)
{
    Entries removed;
    for (auto next = m_entries.begin(); next != m_entries.end();)
    {
        // The iterator moves on before its entry is extracted, which would take it out of this
        // map.
        const auto current = next++;
        if (current->first.store == store)
            removed.insert(m_entries.extract(current));
    }
}

void CBrowserCache::Clear() noexcept
{
    Entries removed;
    removed.swap(m_entries);
}

void CBrowserCache::Abandon() noexcept
{
    // An empty map in the same place, without the destructor of the full one.
    std::construct_at(&m_entries);
}
