#include <winkit/Font.h>

#include <winkit/Painting.h>

HFONT DefaultGuiFont() noexcept
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

LOGFONTW GetLogFont(HFONT font) noexcept
{
    LOGFONTW description{};
    GetObjectW(font ? font : DefaultGuiFont(), sizeof description, &description);
    return description;
}

UniqueFont MakeFont(const LOGFONTW& description) noexcept
{
    return UniqueFont(CreateFontIndirectW(&description));
}

UniqueFont MakeBoldFont(HFONT font) noexcept
{
    LOGFONTW description = GetLogFont(font);
    description.lfWeight = FW_BOLD;
    return MakeFont(description);
}

int FontHeight(HFONT font) noexcept
{
    return MeasureText(font, L"X").cy;
}

CSize MeasureText(HFONT font, std::wstring_view text) noexcept
{
    const CClientDC screen(nullptr);
    const CSelectedObject selected(screen, font ? font : DefaultGuiFont());
    return TextExtent(screen, text);
}
