#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <runtime/Store.h>

#include <map>
#include <memory>
#include <optional>

class ToBrowseDlgOcxWrapper;

/// Keeps browse windows between two dialogs, since a new one is slow to fill. A window stays in the cache while a
/// dialog shows it; the two share it, so neither can destroy it under the other.
class CBrowserCache
{
public:
    using Window = std::shared_ptr<ToBrowseDlgOcxWrapper>;

    struct Key
    {
        /// Held, so that a later store cannot come to have the same address.
        ComPtr<IStoreIdentity> store;
        String configurationFile;
        String settingsFile;

        bool operator<(const Key& other) const noexcept;
    };

    static constexpr std::size_t kCapacity = 10;

    /// The process's cache, for its user-interface thread.
    static CBrowserCache& Instance();

    /// Null when there is none, or another dialog is showing it. A window whose files have changed is dropped.
    Window Lookup(const Key& key);
    /// A key keeps the window that it has; a new key may push out the one stored longest ago. False, and nothing is
    /// kept, when there is no settings file.
    bool Insert(const Key& key, const Window& window);
    void RemoveStore(const IStoreIdentity* store);
    void Clear() noexcept;
    /// Forgets everything without destroying it, for when the libraries of the controls may no longer be called.
    void Abandon() noexcept;

private:
    using WriteTime = std::optional<ULONGLONG>;

    struct Entry
    {
        WriteTime configurationTime;
        WriteTime settingsTime;
        unsigned long stamp;
        Window window;
    };

    using Entries = std::map<Key, Entry>;

    static WriteTime ReadWriteTime(const String& file) noexcept;
    void MakeRoom();

    Entries m_entries;
    unsigned long m_lastStamp = 0;
};
