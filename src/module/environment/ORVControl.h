#pragma once

#include "base/UniqueHandle.h"
#include "module/environment/ControlHooks.h"

#include <winkit/OleControl.h>

/// What the module's four controls have in common: the runtime, which is there from before the derived class is
/// constructed until after it is destroyed; the font; the about box; and a window that one child covers.
class CORVControl : public COleControl
{
public:
    /// The version of every control's persistent properties, 1.0.
    static constexpr DWORD kPersistentVersion = MAKELONG(0, 1);

    ~CORVControl() override;

    /// `AboutBox` and `Font`: the base of each control's table.
    const DispatchTable& GetDispatchTable() const override;

protected:
    CORVControl(const ComClass& comClass, ControlFamily family, UINT aboutDialog);

    /// Hands the children the stock font, after `OnCreate` and after every change while there is a window. The font is
    /// valid until the next call has returned.
    virtual void OnApplyFont(HFONT font) = 0;

    HRESULT ShowAboutBox() noexcept;
    HRESULT GetFontProperty(IFontDisp** font) noexcept;
    HRESULT SetFontProperty(IFontDisp* font) noexcept;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnEraseBackground(HDC) override { return true; }
    void OnFontChanged() override;

private:
    void ApplyFont();

    ControlFamily m_family;
    UINT m_aboutDialog;
    UniqueFont m_font;
};

/// A control of the module with its dual interface, which must declare
///
///     [id(DISPID_ABOUTBOX)] HRESULT AboutBox();
///     [propget, id(DISPID_FONT)] HRESULT Font([out, retval] IFontDisp** pVal);
///     [propput, id(DISPID_FONT)] HRESULT Font([in] IFontDisp* newVal);
///
/// The control describes itself in a `ComClass`, which gets a line in module/ModuleClasses.cpp.
template <class Dual>
class tORVControl : public DualObject<Dual, CORVControl>
{
public:
    HRESULT STDMETHODCALLTYPE AboutBox() noexcept final { return this->ShowAboutBox(); }
    HRESULT STDMETHODCALLTYPE get_Font(IFontDisp** font) noexcept final { return this->GetFontProperty(font); }
    HRESULT STDMETHODCALLTYPE put_Font(IFontDisp* font) noexcept final { return this->SetFontProperty(font); }

protected:
    tORVControl(const ComClass& comClass, ControlFamily family, UINT aboutDialog)
        : DualObject<Dual, CORVControl>(comClass, family, aboutDialog)
    {
    }
};
