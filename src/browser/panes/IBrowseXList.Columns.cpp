#include "browser/panes/IBrowseXList.h"

#include "browser/model/AttributeSelection.h"
#include "browser/model/ITNBConfig.h"
#include "browser/model/TypeCodes.h"
#include "resources/browser/Ids.h"

#include <winkit/Resources.h>
#include <winkit/WaitCursor.h>

namespace
{

constexpr int kHeadingPadding = 16;
constexpr int kHeadingImageWidth = 16;
/// Under a short heading, the check box and the icon would leave no room for the name.
constexpr int kLeastNameWidth = 100;
constexpr int kLeastRestoredWidth = 30;
constexpr int kPerMille = 1000;

int PixelsOf(int perMille, int listWidth) noexcept
{
    // Saving rounds down. Doing so here too would take a pixel from every column each time that it is restored.
    const long long pixels = (static_cast<long long>(perMille) * listWidth + kPerMille - 1) / kPerMille;
    return static_cast<int>(std::clamp<long long>(pixels, kLeastRestoredWidth, SHRT_MAX));
}

} // namespace

void CIBrowseXList::InitColumns()
{
    ApplyColumnSet({});
}

void CIBrowseXList::SetZeroColumnHeading(const String& heading)
{
    SetColumnHeading(0, heading);
    SetColumnWidth(0, std::max(GetStringWidth(heading) + kHeadingPadding, kLeastNameWidth));
    m_headingWidth = GetColumnWidth(0);
}

/// The column follows its heading, wider or narrower. A width that the user or the settings gave it stays, unless a
/// new heading needs more.
void CIBrowseXList::RefreshZeroColumnHeading()
{
    const String heading = GetZeroColumnHeading();
    if (heading.view() == GetColumnHeading(0).view())
        return;

    const int width = GetColumnWidth(0);
    const bool followsHeading = width == m_headingWidth;
    SetZeroColumnHeading(heading);
    if (!followsHeading)
        SetColumnWidth(0, std::max(width, GetColumnWidth(0)));
}

void CIBrowseXList::SetAttributeSelection(std::unique_ptr<CAttributeSelectionNode> root, bool keepColumns)
{
    auto attributes = std::make_shared<CAttributeSelection>();
    attributes->SetRoot(std::move(root));
    if (keepColumns)
        attributes->MarkPaths(m_attributes->GetMarkedPaths());
    m_attributes = std::move(attributes);
    ApplyColumnSet(m_attributes->GetMarkedPaths());
}

/// Columns that stay keep their places, widths and texts.
void CIBrowseXList::ApplyColumnSet(const std::vector<String>& paths)
{
    const CWaitCursor wait;
    const CRedrawLock lock(*this);

    if (GetColumnCount() == 0)
        InsertColumn(0, {}, 0);
    else
        DeleteColumn(Table().ColumnCount());
    SetZeroColumnHeading(GetZeroColumnHeading());

    for (int column = Table().ColumnCount() - 1; column > 0; --column)
    {
        if (!IsStillWanted(Table().ColumnAt(column), paths))
        {
            DeleteColumn(column);
            Table().RemoveColumn(column);
        }
    }
    for (const String& path : paths)
    {
        if (Table().FindColumn(path) == CListTable::kNone)
            AppendAttributeColumn(path);
    }

    InsertColumn(Table().ColumnCount(), {}, 0);
    TableChanged();
}

/// In another attribute selection the same path may be of another type.
bool CIBrowseXList::IsStillWanted(const CListTable::Column& column, const std::vector<String>& paths) const
{
    const CAttributeSelectionItem* item = m_attributes->FindItem(column.path);
    return item && item->GetTypeCode() == column.typeCode &&
           std::ranges::any_of(paths, [&](const String& path) { return path.compare(column.path) == 0; });
}

void CIBrowseXList::AppendAttributeColumn(const String& path)
{
    const CAttributeSelectionItem* item = m_attributes->FindItem(path);
    if (!item)
        return;

    const bool showsImage = View().GetConfig()->GetFixedFlag();
    int width = GetStringWidth(item->GetName()) + kHeadingPadding + (showsImage ? kHeadingImageWidth : 0);
    // All times are equally long, and longer than most headings.
    if (item->GetTypeCode() == eTypeTime)
        width = std::max(width, GetStringWidth(LoadText(IDS_BROWSER_DATE_TIME_PATTERN)) + kHeadingPadding);

    const int column = Table().ColumnCount();
    Table().AddColumn(path, item->GetTypeCode());
    InsertColumn(column, item->GetName(), width);
    if (showsImage)
        SetColumnImage(column, item->GetIcon());
}

ListColumns CIBrowseXList::GetColumns()
{
    const int listWidth = GetWindowRect().Width();
    ListColumns columns{.zeroWidth = listWidth > 0 ? GetColumnWidth(0) * kPerMille / listWidth : -1};
    for (const int column : GetColumnOrder())
    {
        if (column == 0 || column >= Table().ColumnCount())
            continue;
        columns.names.push_back(Table().ColumnAt(column).path);
        columns.widths.push_back(listWidth > 0 ? GetColumnWidth(column) * kPerMille / listWidth : 0);
    }
    return columns;
}

void CIBrowseXList::SetColumns(const ListColumns& columns)
{
    const auto& [zeroWidth, paths, widths] = columns;
    m_attributes->ClearMarks();
    m_attributes->MarkPaths(paths);
    ApplyColumnSet(paths);

    const int listWidth = GetWindowRect().Width();
    SetColumnWidth(0, PixelsOf(zeroWidth, listWidth));

    std::vector<int> order = {0};
    for (std::size_t index = 0; index < paths.size(); ++index)
    {
        const int column = Table().FindColumn(paths[index]);
        if (column == CListTable::kNone || std::ranges::count(order, column) > 0)
            continue;
        order.push_back(column);
        if (index < widths.size())
            SetColumnWidth(column, PixelsOf(widths[index], listWidth));
    }
    order.push_back(Table().ColumnCount());
    SetColumnOrder(order);
    Invalidate();
}

void CIBrowseXList::ChooseColumns()
{
    const std::shared_ptr<CAttributeSelection> attributes = m_attributes;
    const std::vector<String> before = attributes->GetMarkedPaths();
    const String title = FormatText(IDS_BROWSER_CHOOSE_ATTRIBUTES, GetZeroColumnHeading());

    const Watch alive(*this);
    const bool confirmed = View().ChooseAttributes(title, *attributes, *this);
    const auto isSame = [](const String& path, const String& other) { return path.compare(other) == 0; };
    if (!alive || attributes != m_attributes || std::ranges::equal(before, attributes->GetMarkedPaths(), isSame))
        return;

    if (!confirmed)
    {
        attributes->ClearMarks();
        attributes->MarkPaths(before);
    }
    ApplyColumnSet(attributes->GetMarkedPaths());
}
