/*
 * Gives the view's attribute list and search list one common interface, so that code which sets up
 * a list need not know which of the two it has. The derived classes store nothing: each call goes
 * straight to the matching method of the shared view.
 */
#pragma once

#include "browser/view/ViewConnect.h"

/// One of the view's two instance lists, as far as a host can set it up.
class CGenericAttributeListTNBInt
{
public:
    explicit CGenericAttributeListTNBInt(std::shared_ptr<CViewConnect> view) noexcept : m_view(std::move(view)) {}
    virtual ~CGenericAttributeListTNBInt() = default;

    virtual String GetCaption() const = 0;
    virtual void SetCaption(const String& caption) = 0;

protected:
    // The view pointer is dereferenced unchecked, so the constructor must be given a view.
    CViewConnect& View() const noexcept { return *m_view; }

private:
    std::shared_ptr<CViewConnect> m_view;
};

class CAttributeListTNBInt final : public CGenericAttributeListTNBInt
{
public:
    using CGenericAttributeListTNBInt::CGenericAttributeListTNBInt;

    String GetCaption() const override { return View().GetAttributeListCaption(); }
    void SetCaption(const String& caption) override { View().SetAttributeListCaption(caption); }
};

class CSearchListTNBInt final : public CGenericAttributeListTNBInt
{
public:
    using CGenericAttributeListTNBInt::CGenericAttributeListTNBInt;

    String GetCaption() const override { return View().GetSearchListCaption(); }
    void SetCaption(const String& caption) override { View().SetSearchListCaption(caption); }
};
