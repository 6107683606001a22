#include "StockFont.h"

#include "base/Guard.h"

#include <winkit/Font.h>

#include <sstream>

namespace winkit
{

ComPtr<IFontDisp> StockFont::Get()
{
    if (!m_font)
        Hold(m_ambient);
    return Query<IFontDisp>(m_font);
}

void StockFont::Choose(IUnknown* font)
{
    const ComPtr<IFont> chosen = Query<IFont>(font);
    if (font && !chosen)
        ThrowHResult(DISP_E_TYPEMISMATCH);
    if (!chosen && !m_isChosen)
        return;

    Hold(chosen ? chosen : m_ambient);
    m_isChosen = static_cast<bool>(chosen);
    m_onChanged();
}

void StockFont::SetAmbient(IUnknown* font)
{
    m_ambient = Query<IFont>(font);
    if (m_isChosen)
        return;
    Hold(m_ambient);
    m_onChanged();
}

String StockFont::Describe()
{
    if (!m_isChosen)
        return {};

    Bstr name;
    CY size{};
    SHORT weight = 0, charset = 0;
    BOOL italic = FALSE, underline = FALSE, strikethrough = FALSE;
    ThrowIfFailed(m_font->get_Name(name.put()));
    m_font->get_Size(&size);
    m_font->get_Weight(&weight);
    m_font->get_Charset(&charset);
    m_font->get_Italic(&italic);
    m_font->get_Underline(&underline);
    m_font->get_Strikethrough(&strikethrough);
    return FormatString(L"%lu %d %d %d %d %d ", size.Lo, weight, charset, italic, underline, strikethrough) +
           name.ToString();
}

void StockFont::ChooseDescribed(const String& description)
{
    std::wistringstream fields(description.c_str());
    FONTDESC font{sizeof(font)};
    std::wstring name;
    fields >> font.cySize.Lo >> font.sWeight >> font.sCharset >> font.fItalic >> font.fUnderline >> font.fStrikethrough;

    ComPtr<IFont> described;
    if (std::getline(fields >> std::ws, name))
    {
        font.lpstrName = name.data();
        ThrowIfFailed(OleCreateFontIndirect(&font, IID_IFont, described.put_void()));
    }
    Choose(described.get());
}

HRESULT StockFont::QueryInterface(REFIID iid, void** object) noexcept
{
    *object = iid == IID_IUnknown || iid == IID_IPropertyNotifySink ? static_cast<IPropertyNotifySink*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT StockFont::OnChanged(DISPID) noexcept
{
    m_isChosen = true;
    return GuardHResult(m_onChanged);
}

/// Without an original, holds the system's font.
void StockFont::Hold(const ComPtr<IFont>& original)
{
    ComPtr<IFont> font;
    if (original)
        ThrowIfFailed(original->Clone(font.put()));
    else if (font = Query<IFont>(CreateOleFont(GetLogFont(DefaultGuiFont()))); !font)
        ThrowHResult(E_OUTOFMEMORY);

    Disconnect();
    m_font = font;
    const auto points = Query<IConnectionPointContainer>(m_font);
    if (points && SUCCEEDED(points->FindConnectionPoint(IID_IPropertyNotifySink, m_point.put())))
        m_point->Advise(this, &m_cookie);
}

void StockFont::Disconnect() noexcept
{
    if (m_point)
        m_point->Unadvise(m_cookie);
    m_point.reset();
}

} // namespace winkit
