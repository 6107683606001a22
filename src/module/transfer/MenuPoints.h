#pragma once

// The entries of a context menu, as a control fills them in and its host changes them before the menu is shown.

#include "base/com/ComPtr.h"
#include "base/com/Variant.h"

#include <runtime/Collections.h>
#include <winkit/Menu.h>

#include <optional>

/// One entry. Its ID is the menu's command; an entry with the ID 0 is a separator.
struct IMenuPointImpl : IUnknown
{
    virtual String GetText() const = 0;
    virtual void SetText(const String& text) = 0;
    virtual int GetID() const noexcept = 0;
    virtual void SetID(int id) noexcept = 0;
    virtual Variant GetTag() const = 0;
    virtual void SetTag(const VARIANT& value) = 0;
    virtual bool GetEnable() const noexcept = 0;
    virtual void SetEnable(bool enable) noexcept = 0;
    virtual bool GetCheck() const noexcept = 0;
    virtual void SetCheck(bool check) noexcept = 0;
};

struct IMenuPointsImpl : hv::orv::com::tICollectionImpl<IMenuPointImpl>
{
    /// Appends an entry that is enabled and unchecked.
    virtual ComPtr<IMenuPointImpl> Add(const String& text, int id) = 0;
    virtual ComPtr<IMenuPointImpl> AddSeparator() = 0;
    /// The first entry with this ID, or null.
    virtual ComPtr<IMenuPointImpl> FindByID(int id) noexcept = 0;
};

ComPtr<IMenuPointsImpl> CreateMenuPointsCore();

/// None for an empty list.
std::optional<CMenu> BuildPopupMenu(IMenuPointsImpl& points);

/// Shows the menu of `points` and gives the entry that the user chose; null when there was none.
ComPtr<IMenuPointImpl> ChooseMenuPoint(IMenuPointsImpl& points, HWND owner, CPoint screen);
