#pragma once

#include "base/Win32.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace widgets
{

/// Names the control that draws and edits a cell. A grid may register more under numbers of its own.
using GridControlId = std::uint16_t;
inline constexpr GridControlId kEditControl = 52512;
inline constexpr GridControlId kStaticControl = 52513;
inline constexpr GridControlId kTabbedComboControl = 52541;

using GridStyleId = std::uint16_t;
inline constexpr GridStyleId kStandardStyle = 0;
inline constexpr GridStyleId kRowHeaderStyle = 1;
inline constexpr GridStyleId kColHeaderStyle = 2;

/// A colour that follows the system's scheme; `index` is one of the `COLOR_` constants.
constexpr COLORREF SystemColor(int index)
{
    return 0x80000000 | index;
}

/// The RGB value that a plain colour or a `SystemColor` has now.
COLORREF ResolveColor(COLORREF color);

struct GridPen
{
    /// `PS_SOLID`, `PS_DOT` or `PS_NULL`.
    int style = PS_NULL;
    int width = 1;
    COLORREF color = SystemColor(COLOR_BTNSHADOW);

    /// The pixels that the line takes.
    int Thickness() const;
};

struct GridBrush
{
    COLORREF color = SystemColor(COLOR_WINDOW);
    /// Diagonal lines over the colour.
    bool hatched = false;
};

/// How a cell looks and what it holds. An attribute that is not set comes from the cell's base styles, so every
/// attribute of a composed style is set, apart from `baseStyle`.
struct GridStyle
{
    std::optional<std::wstring> value;
    std::optional<std::wstring> toolTip;
    /// The entries of a combo box. Tabs separate an entry's columns, of which the first becomes the value.
    std::optional<std::vector<std::wstring>> choices;
    std::optional<GridControlId> control;
    std::optional<GridStyleId> baseStyle;

    /// Whether the cell can become the current cell.
    std::optional<bool> enabled;
    std::optional<bool> readOnly;
    std::optional<bool> wordWrap;
    std::optional<bool> verticalScrollBar;
    /// Enter inserts a line break instead of ending the edit.
    std::optional<bool> allowEnter;
    /// A text that is too long ends in dots.
    std::optional<bool> ellipsis;

    /// `DT_LEFT`, `DT_CENTER` or `DT_RIGHT`.
    std::optional<UINT> horizontalAlignment;
    /// `DT_TOP`, `DT_VCENTER` or `DT_BOTTOM`.
    std::optional<UINT> verticalAlignment;
    std::optional<LOGFONTW> font;
    /// Replaces the weight of `font`, unless it is `FW_DONTCARE`.
    std::optional<LONG> fontWeight;
    std::optional<COLORREF> textColor;
    std::optional<GridBrush> interior;
    std::optional<GridPen> leftBorder;
    std::optional<GridPen> topBorder;
    std::optional<GridPen> rightBorder;
    std::optional<GridPen> bottomBorder;
    /// A 3D frame inside the borders.
    std::optional<bool> raised;

    void SetBorders(const GridPen& pen) { leftBorder = topBorder = rightBorder = bottomBorder = pen; }
    /// Takes from `base` every attribute that is not set here.
    void Inherit(const GridStyle& base);
};

/// A grid's base styles: the standard style, the two header styles and those registered by name.
class GridStyleMap
{
public:
    GridStyleMap();

    /// Registering a name again replaces its style and keeps its identifier.
    GridStyleId Register(const std::wstring& name, const GridStyle& style);
    GridStyle& operator[](GridStyleId id) { return m_styles.at(id).style; }
    const GridStyle& operator[](GridStyleId id) const { return m_styles.at(id).style; }

    /// Completes `style` from its own base style, then from `area` (a header style or the standard style), then from
    /// the standard style.
    GridStyle Compose(GridStyle style, GridStyleId area) const;

private:
    struct Entry
    {
        std::wstring name;
        GridStyle style;
    };

    std::vector<Entry> m_styles;
};

} // namespace widgets
