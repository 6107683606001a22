#include <winkit/SplitterAxis.h>

#include <algorithm>

void CSplitterAxis::ShowFirst(int count) noexcept
{
    m_shownCount = std::clamp(count, 1, Count());
}

void CSplitterAxis::SetIdealSize(int track, int size)
{
    m_tracks.at(track).ideal = std::max(size, 0);
}

void CSplitterAxis::SetMinimumSize(int track, int size)
{
    m_tracks.at(track).minimum = std::max(size, 0);
}

void CSplitterAxis::Layout(int length) noexcept
{
    int room = std::max(length - (m_shownCount - 1) * kBarSize, 0);
    int start = 0;
    for (int index = 0; index < Count(); ++index)
    {
        Track& track = m_tracks[index];
        const bool takesTheRest = index >= m_shownCount - 1;
        track.start = start;
        track.size = takesTheRest ? room : std::min(std::max(track.ideal, track.minimum), room);
        room -= track.size;
        start += track.size + kBarSize;
    }
}

std::optional<int> CSplitterAxis::BarAt(int position) const
{
    for (int bar = 0; bar < m_shownCount - 1; ++bar)
    {
        if (position >= BarStart(bar) && position < BarStart(bar) + kBarSize)
            return bar;
    }
    return std::nullopt;
}

void CSplitterAxis::MoveBar(int bar, int start)
{
    Track& before = m_tracks.at(bar);
    Track& after = m_tracks.at(bar + 1);
    const int shared = before.size + after.size;
    const int wanted = std::min(start - before.start, shared - after.minimum);
    before.ideal = std::min(std::max(wanted, before.minimum), shared);
    after.ideal = shared - before.ideal;
}
