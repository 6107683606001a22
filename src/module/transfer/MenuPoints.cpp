/*
 * Holds a host's list of menu entries and shows it as a popup menu. `ChooseMenuPoint` builds a
 * fresh menu from the list each time, lets the user choose, and maps the resulting command number
 * back to an entry by its ID. Text, state and ID are therefore read when the menu opens, and
 * changes made afterwards appear the next time.
 */
#include "module/transfer/MenuPoints.h"

#include <runtime/CollectionImpl.h>

#include <algorithm>

namespace
{

// 0 is also what `ChooseMenuPoint` takes as no choice, so an entry with this ID can never be the
// result.
constexpr int kSeparatorId = 0;

class CMenuPointCore final : public RefCounted<IMenuPointImpl>
{
public:
    CMenuPointCore(const String& text, int id) : m_text(text), m_id(id) {}

    String GetText() const override { return m_text; }
    void SetText(const String& text) override { m_text = text; }
    int GetID() const noexcept override { return m_id; }
    void SetID(int id) noexcept override { m_id = id; }
    Variant GetTag() const override { return m_tag; }
    bool GetEnable() const noexcept override { return m_enabled; }
    void SetEnable(bool enable) noexcept override { m_enabled = enable; }
    bool GetCheck() const noexcept override { return m_checked; }
    void SetCheck(bool check) noexcept override { m_checked = check; }

    // A script passes its variables by reference, and the tag outlives them.
    void SetTag(const VARIANT& value) override { m_tag = WithoutReference(value); }

private:
    String m_text;
    int m_id;
    Variant m_tag;
    bool m_enabled = true;
    bool m_checked = false;
};

class CMenuPointsCore final : public hv::orv::com::tCollectionImpl<IMenuPointsImpl>
{
public:
    ComPtr<IMenuPointImpl> Add(const String& text, int id) override
    {
        // The list and the caller share one object, so what the caller sets on it later shows up
        // in the next menu.
        return Items().emplace_back(MakeObject<CMenuPointCore>(text, id));
    }

    ComPtr<IMenuPointImpl> AddSeparator() override { return Add(L"-", kSeparatorId); }

    ComPtr<IMenuPointImpl> FindByID(int id) noexcept override
    {
        // When several entries have the same ID, the one added first is found.
        const auto found = std::ranges::find(Items(), id, [](const auto& point) { return point->GetID(); });
        return found != Items().end() ? *found : nullptr;
    }
};

void AppendPoint(CMenu& menu, const IMenuPointImpl& point)
{
    // A host may disable or check a separator too.
    const UINT flags = (point.GetEnable() ? 0 : MF_GRAYED | MF_DISABLED) | (point.GetCheck() ? MF_CHECKED : 0);
    // The ID decides, not the text: an entry "Open" with ID 0 becomes a separator, and an entry
    // "-" with ID 5 an ordinary item.
    if (point.GetID() == kSeparatorId)
        return menu.AppendSeparator(flags);
    menu.AppendItem(point.GetID(), point.GetText(), flags);
}

} // namespace

ComPtr<IMenuPointsImpl> CreateMenuPointsCore()
{
    return MakeObject<CMenuPointsCore>();
}

std::optional<CMenu> BuildPopupMenu(IMenuPointsImpl& points)
{
    ComPtr<hv::orv::com::tIIteratorImpl<IMenuPointImpl>> iterator;
    ThrowIfFailed(points.GetIterator(iterator.put()));

    // Created with the first entry, so an empty list gives no menu at all and `ChooseMenuPoint`
    // shows nothing.
    std::optional<CMenu> menu;
    for (ComPtr<IMenuPointImpl> point; iterator->Next(point.put()) == S_OK;)
        AppendPoint(menu ? *menu : menu.emplace(), *point);
    return menu;
}

ComPtr<IMenuPointImpl> ChooseMenuPoint(IMenuPointsImpl& points, HWND owner, CPoint screen)
{
    // The menu's loop dispatches messages, and one of them may end the list's owner.
    const ComPtr<IMenuPointsImpl> kept(&points);
    const std::optional<CMenu> menu = BuildPopupMenu(points);
    const UINT command = menu ? menu->Choose(owner, screen) : 0;
    // The lookup comes after the menu has closed. If the entry was removed or given another ID
    // meanwhile, the result can be null despite a choice.
    return command ? points.FindByID(static_cast<int>(command)) : nullptr;
}
