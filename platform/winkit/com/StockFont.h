#pragma once

#include "base/hv/qar/StringBase.h"

#include <winkit/OleFont.h>

#include <functional>

namespace winkit
{

/// A control's font object, which hosts may change in place. It follows the container's font until it is chosen.
class StockFont final : private IPropertyNotifySink
{
public:
    explicit StockFont(std::function<void()> onChanged) noexcept : m_onChanged(std::move(onChanged)) {}
    StockFont(const StockFont&) = delete;
    ~StockFont() { Disconnect(); }

    ComPtr<IFontDisp> Get();

    /// Takes a copy; null goes back to the container's font.
    void Choose(IUnknown* font);
    /// Null stands for the system's font.
    void SetAmbient(IUnknown* font);

    /// The chosen font as text for the persistent properties; empty when none is chosen.
    String Describe();
    void ChooseDescribed(const String& description);

private:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;
    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return 1; }
    ULONG STDMETHODCALLTYPE Release() noexcept override { return 1; }
    HRESULT STDMETHODCALLTYPE OnChanged(DISPID property) noexcept override;
    HRESULT STDMETHODCALLTYPE OnRequestEdit(DISPID) noexcept override { return S_OK; }

    void Hold(const ComPtr<IFont>& original);
    void Disconnect() noexcept;

    std::function<void()> m_onChanged;
    ComPtr<IFont> m_ambient;
    ComPtr<IFont> m_font;
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
    bool m_isChosen = false;
};

} // namespace winkit
