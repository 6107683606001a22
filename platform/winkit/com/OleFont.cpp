#include <winkit/OleFont.h>

#include "Himetric.h"

#include <winkit/Font.h>

namespace
{

/// A `CY` counts ten-thousandths.
constexpr int kCurrencyScale = 10000;

/// An OLE font's size is that of its characters, which a logical font states only when its height is negative.
int GetCharacterHeight(const LOGFONTW& description) noexcept
{
    if (description.lfHeight < 0)
        return -description.lfHeight;

    const UniqueFont font = MakeFont(description);
    const CClientDC screen(nullptr);
    const CSelectedObject selected(screen, font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

} // namespace

ComPtr<IFontDisp> CreateOleFont(const LOGFONTW& font) noexcept
{
    FONTDESC description{
        .cbSizeofstruct = sizeof(description),
        .lpstrName = const_cast<wchar_t*>(font.lfFaceName),
        .sWeight = static_cast<SHORT>(font.lfWeight == FW_DONTCARE ? FW_NORMAL : font.lfWeight),
        .sCharset = font.lfCharSet,
        .fItalic = font.lfItalic != 0,
        .fUnderline = font.lfUnderline != 0,
        .fStrikethrough = font.lfStrikeOut != 0,
    };
    description.cySize.int64 =
        MulDiv(GetCharacterHeight(font), kPointsPerInch * kCurrencyScale, winkit::GetPixelsPerInch().cy);

    ComPtr<IFontDisp> object;
    OleCreateFontIndirect(&description, IID_IFontDisp, object.put_void());
    return object;
}

std::optional<LOGFONTW> GetOleLogFont(IUnknown* font) noexcept
{
    const ComPtr<IFont> object = Query<IFont>(font);
    HFONT handle = nullptr;
    if (!object || FAILED(object->get_hFont(&handle)) || !handle)
        return std::nullopt;
    return GetLogFont(handle);
}
