#pragma once

#include "framework/gui/FlexDialog.h"

#include <winkit/DialogTemplate.h>

namespace sharedsource
{

/// Runs a dialog from a copy of its template, in 8 points of the face that the dialog chooses.
template <class Base>
class ToBaseDlg : public Base
{
public:
    // Why `Create` did not get as far as the window.
    static constexpr int kNoTemplateId = -2;
    static constexpr int kTemplateNotFound = -3;

    explicit ToBaseDlg(UINT templateId, HWND parent = nullptr)
        : Base(templateId, parent), m_templateId(static_cast<WORD>(templateId)), m_parent(parent)
    {
    }

    /// -1 when the template cannot be loaded.
    INT_PTR DoModal() override
    {
        CDialogTemplate copy;
        if (const WORD id = GetTemplateID())
        {
            if (!PrepareTemplate(id, copy))
                return -1;
            this->InitModalIndirect(copy.Get(), m_parent, Base::LoadInitData(MAKEINTRESOURCEW(id)));
            OnTemplateReady(copy.Get());
        }
        OnBeforeModal();
        const INT_PTR result = Base::DoModal();
        OnAfterModal();
        return result;
    }

    /// 0 when the dialog has no template of its own.
    virtual WORD GetTemplateID() const { return m_templateId; }

    /// Creates the dialog modeless; positive on success.
    virtual int Create(HWND parent)
    {
        const WORD id = GetTemplateID();
        if (id == 0)
            return kNoTemplateId;
        CDialogTemplate copy;
        if (!PrepareTemplate(id, copy))
            return kTemplateNotFound;
        return this->CreateIndirect(copy.Get(), parent, Base::LoadInitData(MAKEINTRESOURCEW(id)));
    }

protected:
    /// Fills in the font to show, of which only the face counts; false asks for the default face.
    virtual bool GetDialogFont(LOGFONTW& font) = 0;
    virtual void OnTemplateReady(const DLGTEMPLATE*) {}
    virtual void OnBeforeModal() {}
    virtual void OnAfterModal() {}

private:
    bool PrepareTemplate(WORD id, CDialogTemplate& copy)
    {
        constexpr WORD kPoints = 8;
        if (!copy.Load(id))
            return false;
        LOGFONTW font{};
        const bool chosen = GetDialogFont(font);
        font.lfFaceName[LF_FACESIZE - 1] = L'\0';
        copy.SetFont(chosen ? font.lfFaceName : L"MS Sans Serif", kPoints);
        return true;
    }

    WORD m_templateId;
    HWND m_parent;
};

} // namespace sharedsource
