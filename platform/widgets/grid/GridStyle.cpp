/*
 * Builds a cell's full style from partial ones. Inherit fills only attributes that are still
 * unset, so the first layer to set one wins: Compose goes from the cell's own style to its base
 * style, its area and finally the standard style. GridStyleMap keeps the named styles in a list
 * and uses their positions as ids.
 */
#include <widgets/GridStyle.h>

#include <winkit/Font.h>

#include <algorithm>

namespace widgets
{
namespace
{

// As the last layer, this has to set each attribute that Inherit copies, or a composed style would
// have gaps. A new attribute needs a value here and a place in Inherit.
GridStyle MakeStandardStyle()
{
    GridStyle style;
    style.value.emplace();
    style.toolTip.emplace();
    style.choices.emplace();
    style.control = kEditControl;
    style.enabled = style.wordWrap = true;
    style.readOnly = style.verticalScrollBar = style.allowEnter = style.ellipsis = style.raised = false;
    style.horizontalAlignment = DT_LEFT;
    style.verticalAlignment = DT_TOP;
    style.font = GetLogFont(DefaultGuiFont());
    style.fontWeight = FW_DONTCARE;
    style.textColor = SystemColor(COLOR_WINDOWTEXT);
    style.interior.emplace();
    style.SetBorders({});
    return style;
}

// Leaves out what the standard style is to supply, such as the font.
GridStyle MakeRowHeaderStyle()
{
    GridStyle style;
    style.control = kStaticControl;
    style.verticalAlignment = DT_VCENTER;
    style.textColor = SystemColor(COLOR_BTNTEXT);
    style.interior = GridBrush{SystemColor(COLOR_BTNFACE)};
    style.rightBorder = style.bottomBorder = GridPen{PS_SOLID};
    return style;
}

GridStyle MakeColHeaderStyle()
{
    GridStyle style = MakeRowHeaderStyle();
    style.horizontalAlignment = DT_CENTER;
    style.fontWeight = FW_BOLD;
    style.raised = true;
    return style;
}

template <class... Members>
void InheritMembers(GridStyle& style, const GridStyle& base, Members... members)
{
    const auto inherit = [&](auto member) {
        // What counts is whether the attribute is set, not its value: an explicit false holds
        // against a base's true.
        if (!(style.*member))
            style.*member = base.*member;
    };
    (inherit(members), ...);
}

} // namespace

COLORREF ResolveColor(COLORREF color)
{
    // SystemColor(0) is the bare mark that tells a system colour from an RGB value; the low byte
    // holds the index. Resolving it at use lets styles follow a change of the system's colours.
    return color & SystemColor(0) ? GetSysColor(LOBYTE(color)) : color;
}

int GridPen::Thickness() const
{
    // A visible pen of width 0 still takes one pixel.
    return style == PS_NULL ? 0 : std::max(width, 1);
}

void GridStyle::Inherit(const GridStyle& base)
{
    using S = GridStyle;
    InheritMembers(*this, base, &S::value, &S::toolTip, &S::choices, &S::control);
    InheritMembers(*this, base, &S::enabled, &S::readOnly, &S::wordWrap, &S::verticalScrollBar, &S::allowEnter);
    InheritMembers(*this, base, &S::ellipsis, &S::horizontalAlignment, &S::verticalAlignment);
    InheritMembers(*this, base, &S::font, &S::fontWeight, &S::textColor, &S::interior, &S::raised);
    InheritMembers(*this, base, &S::leftBorder, &S::topBorder, &S::rightBorder, &S::bottomBorder);
}

GridStyleMap::GridStyleMap()
    : m_styles{{L"Standard", MakeStandardStyle()},
               {L"Row Header", MakeRowHeaderStyle()},
               {L"Column Header", MakeColHeaderStyle()}}
{
}

GridStyleId GridStyleMap::Register(const std::wstring& name, const GridStyle& style)
{
    // A known name keeps its id and has its style replaced as a whole; new names go to the end, so
    // earlier ids stay valid.
    auto entry = std::ranges::find(m_styles, name, &Entry::name);
    if (entry == m_styles.end())
        entry = m_styles.insert(entry, {name, style});
    else
        entry->style = style;
    return static_cast<GridStyleId>(entry - m_styles.begin());
}

GridStyle GridStyleMap::Compose(GridStyle style, GridStyleId area) const
{
    // Only one level is followed, because Inherit does not copy baseStyle.
    if (style.baseStyle)
        style.Inherit((*this)[*style.baseStyle]);
    style.Inherit((*this)[area]);
    style.Inherit((*this)[kStandardStyle]);
    return style;
}

} // namespace widgets
