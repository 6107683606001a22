#include "browse/BrowseCtrl.h"

#include "base/Guard.h"

#include <runtime/Configuration.h>
#include <runtime/Instance.h>

void CBrowseCtrl::ForgetItems() noexcept
{
    m_highlighted.Invalidate();
    m_checked.Invalidate();
    m_picked.reset();
}

const std::vector<long>& CBrowseCtrl::GetPicked()
{
    if (m_picked)
        return *m_picked;

    std::vector<long> picked = m_highlighted.GetIds();
    for (const long id : m_checked.GetIds())
    {
        if (!m_highlighted.Contains(id))
            picked.push_back(id);
    }
    return m_picked.emplace(std::move(picked));
}

CBrowseCtrl::Status CBrowseCtrl::AnswerItem(const std::vector<long>& items, long index, VARIANT* item)
{
    return index >= 1 && index <= std::ssize(items) ? Answer(item, items[index - 1]) : eNoSuchItem;
}

HRESULT CBrowseCtrl::GetSelectedCount(VARIANT* count, long* status) noexcept
{
    return ReturnValue(status, [&] {
        // A walk begins here. Not every change is announced: a refresh drops items without a word.
        ForgetItems();
        return Answer(count, static_cast<long>(GetPicked().size()));
    });
}

HRESULT CBrowseCtrl::GetSelectedItem(long index, VARIANT* item, long* status) noexcept
{
    return ReturnValue(status, [&] { return AnswerItem(GetPicked(), index, item); });
}

HRESULT CBrowseCtrl::DeselectItem(long item, long* status) noexcept
{
    return ReturnValue(status, [&] {
        m_picked.reset();
        const bool wasHighlighted = m_highlighted.Remove(item);
        const bool wasChecked = m_checked.Remove(item);
        return wasHighlighted || wasChecked ? eDone : eNoSuchItem;
    });
}

HRESULT CBrowseCtrl::GetMarkedCount(VARIANT* count, long* status) noexcept
{
    return ReturnValue(status, [&] {
        ForgetItems();
        return Answer(count, static_cast<long>(m_checked.GetIds().size()));
    });
}

HRESULT CBrowseCtrl::GetMarkedItem(long index, VARIANT* item, long* status) noexcept
{
    return ReturnValue(status, [&] { return AnswerItem(m_checked.GetIds(), index, item); });
}

HRESULT CBrowseCtrl::UnmarkItem(long item, long* status) noexcept
{
    return ReturnValue(status, [&] {
        m_picked.reset();
        return m_checked.Remove(item) ? eDone : eNoSuchItem;
    });
}

ComPtr<IDataCacheInstance> CBrowseCtrl::FindInstance(long item) const
{
    return m_store ? m_store->FindInstance(item) : nullptr;
}

HRESULT CBrowseCtrl::GetItemText(long item, VARIANT* text, long* status) noexcept
{
    return ReturnValue(status, [&] {
        const auto instance = Query<IConfigurationNode>(FindInstance(item));
        return instance ? Answer(text, instance->GetText(L"name") + FormatString(L" (id) %ld", item)) : eNoSuchItem;
    });
}

HRESULT CBrowseCtrl::GetInstanceId(long item, VARIANT* instanceId, long* status) noexcept
{
    return ReturnValue(status, [&] { return FindInstance(item) ? Answer(instanceId, item) : eNoSuchItem; });
}
