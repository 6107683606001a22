#pragma once

#include <optional>
#include <vector>

/// The rows, or the columns, of a splitter: how a length is shared among them and the bars between them.
///
/// Each track gets its ideal size as far as there is room, and the last one takes what is left.
class CSplitterAxis
{
public:
    static constexpr int kBarSize = 5;

    explicit CSplitterAxis(int count = 1) : m_tracks(count), m_shownCount(count) {}

    int Count() const noexcept { return static_cast<int>(m_tracks.size()); }
    int ShownCount() const noexcept { return m_shownCount; }
    /// Only the first `count` tracks get room.
    void ShowFirst(int count) noexcept;

    void SetIdealSize(int track, int size);
    void SetMinimumSize(int track, int size);
    void Layout(int length) noexcept;

    int Start(int track) const { return m_tracks.at(track).start; }
    int Size(int track) const { return m_tracks.at(track).size; }

    /// Bar n follows track n.
    int BarStart(int bar) const { return Start(bar) + Size(bar); }
    std::optional<int> BarAt(int position) const;
    /// Moves a bar as near to `start` as its neighbours' minimum sizes allow; it takes effect with the next layout.
    void MoveBar(int bar, int start);

private:
    struct Track
    {
        int ideal = 0;
        int minimum = 0;
        int start = 0;
        int size = 0;
    };

    std::vector<Track> m_tracks;
    int m_shownCount;
};
