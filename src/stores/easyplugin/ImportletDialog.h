#pragma once

#include "framework/gui/ToBaseDlg.h"
#include "stores/importlets/ImportletManagerInterface.h"

/// What the two dialogs for an Importlet share: the font, the caption, the buttons' layout, help, and the notice that
/// takes the place of properties that cannot be read.
class CImportletDialog : public sharedsource::ToBaseDlg<CNSFlexDialog>
{
public:
    const String& GetName() const noexcept { return m_name; }

    bool OnCmdMsg(UINT id) override;

protected:
    /// `manager` may be null; it is told of a request for help, with `helpId`.
    CImportletDialog(UINT templateId, const wchar_t* helpId, const String& name, const LOGFONTW& font,
                     IImportletManagerImpl* manager, HWND parent);

    bool OnInitDialog() override;
    void OnHelp(const HELPINFO*) override;
    bool GetDialogFont(LOGFONTW& font) override;

    /// Leaves the user only Cancel and Help.
    void ShowReadFailure(std::initializer_list<int> itemsToHide);

    String m_name;
    const LOGFONTW m_font;
    const ComPtr<IImportletManagerImpl> m_manager;

private:
    const wchar_t* m_helpId;
};
