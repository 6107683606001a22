#include "browser/query/QueryBuilderDialog.h"

#include "browser/model/ITNBConfig.h"
#include "browser/query/Conditions.h"
#include "resources/query/Ids.h"

#include <winkit/MessageBox.h>
#include <winkit/Resources.h>

#include <utility>

using enum CFilterListCtrl::Column;

namespace
{

/// Case matters only where texts are compared.
bool IsTextCriterion(const ToSelectCriterionDa& criterion) noexcept
{
    return criterion.GetKeptOperands().type == DataCache::eStringDa;
}

const ToSelectCriterionDa* FirstTextCriterion(const ToFilterDa& filter)
{
    for (const ToSelectCriterionDa* criterion : filter.GetSelectCriterions())
    {
        if (IsTextCriterion(*criterion))
            return criterion;
    }
    return nullptr;
}

/// The other criteria keep theirs, so that a filter on numbers alone is written back as it came.
void SetTextCaseSensitivity(ToFilterDa& filter, bool caseSensitive)
{
    ToFilterDa changed;
    for (const DataCache::FilterElementDa& element : filter.GetFilterElements())
    {
        if (!element.criterion)
        {
            changed.AddFilterElement(element.code);
            continue;
        }
        ToSelectCriterionDa criterion = *element.criterion;
        if (IsTextCriterion(criterion))
            criterion.SetCaseSensitivity(caseSensitive);
        changed.AddFilterElement(criterion);
    }
    filter = std::move(changed);
}

UINT MessageOf(OperandProblem problem) noexcept
{
    switch (problem)
    {
    case OperandProblem::eUnreadableList:
        return IDS_QUERY_OPERANDS_UNREADABLE;
    case OperandProblem::eWrongCount:
        return IDS_QUERY_OPERAND_COUNT;
    default:
        return 0;
    }
}

} // namespace

CQueryBuilderDialog::CQueryBuilderDialog(CIBrowseXFilter& browseFilter, QueryDialogData& data, UINT templateId,
                                         HWND parent)
    : CFilterFrameDialog(templateId, CFilterFrameWnd::Kind::Conditions, parent),
      m_browseFilter(browseFilter),
      m_data(data)
{
    AddConstraint(IDC_QUERY_GROUP, g_flexHorzStretch, g_flexVertStretch);
    AddConstraint(IDC_QUERY_RESET, g_flexHorzMove, g_flexVertMove);
    AddConstraint(IDC_QUERY_CASE_SENSITIVE, g_flexHorzFixed, g_flexVertMove);
}

bool CQueryBuilderDialog::OnInitDialog()
{
    const bool defaultFocus = CFilterFrameDialog::OnInitDialog();
    RightList().SetImageList(Images(), LVSIL_SMALL);
    SetText(GetTitle(m_browseFilter.IsFilterActive()));
    EnableItem(IDC_QUERY_CASE_SENSITIVE, m_browseFilter.IsNonAopDataStore());
    ShowData();
    return defaultFocus;
}

void CQueryBuilderDialog::DoDataExchange(CDataExchange& exchange)
{
    exchange.Check(IDC_QUERY_CASE_SENSITIVE, m_caseSensitive);
}

bool CQueryBuilderDialog::OnCmdMsg(UINT id)
{
    if (CFilterFrameDialog::OnCmdMsg(id))
        return true;
    if (id == IDC_QUERY_RESET)
        Reset();
    return id == IDC_QUERY_RESET;
}

void CQueryBuilderDialog::OnOK()
{
    if (!CommitAll() || !OnConfirmed())
        return;
    CFilterFrameDialog::OnOK();
}

void CQueryBuilderDialog::ShowHelp()
{
    m_browseFilter.Help(static_cast<unsigned>(m_data.mode));
}

void CQueryBuilderDialog::Reset()
{
    UpdateData(true);
    for (std::optional<ToFilterDa>& filter : m_data.filters)
        filter.reset();
    for (std::optional<ToFilterDa>& filter : m_data.given)
        filter.reset();
    ShowData();
}

void CQueryBuilderDialog::ShowData()
{
    ReadCaseSensitivity();
    FillEntityList();
    UpdateData(false);
}

/// All criteria share one setting, so the first on texts speaks for them, shown or kept.
void CQueryBuilderDialog::ReadCaseSensitivity()
{
    std::vector<const ToFilterDa*> held;
    for (std::size_t entity = 0; entity < m_data.filters.size(); ++entity)
    {
        // A search keeps nothing that it does not show.
        if (entity < m_data.given.size() && m_data.given[entity])
            held.push_back(&*m_data.given[entity]);
        else if (m_data.filters[entity])
            held.push_back(&*m_data.filters[entity]);
    }
    for (const auto& [entity, filter] : m_data.others)
        held.push_back(&filter);

    // Case does not matter to other criteria, but a filter that has only those still holds a setting.
    m_caseSensitive = m_browseFilter.GetQueryCaseSensitivity();
    const ToSelectCriterionDa* first = nullptr;
    for (const ToFilterDa* filter : held)
    {
        if (const ToSelectCriterionDa* criterion = FirstTextCriterion(*filter))
        {
            first = criterion;
            break;
        }
        if (!first && filter->CountSelectCriterions() > 0)
            first = filter->GetSelectCriterions().front();
    }
    if (first)
        m_caseSensitive = first->GetCaseSensitivity();
    m_givenCaseSensitive = m_caseSensitive;
    m_builtCriteria = false;
}

bool CQueryBuilderDialog::IsOfListType(int entity) const noexcept
{
    return m_data.listTypeEntity && m_data.entities[entity]->IsKindOf(m_data.listTypeEntity);
}

bool CQueryBuilderDialog::HasConditions(int entity) const noexcept
{
    return m_data.filters[entity] && m_data.filters[entity]->CountSelectCriterions() > 0;
}

void CQueryBuilderDialog::FillEntityList()
{
    const ITNBConfig& config = *m_browseFilter.GetConfig();
    const std::optional<int> previous = std::exchange(m_currentEntity, std::nullopt);
    CListCtrl& list = LeftList();
    const CRedrawLock lock(list);
    list.DeleteAllItems();
    RightList().DeleteAllItems();

    const bool listAll = m_showAllEntities || !m_data.listTypeEntity;
    for (int index = 0; index < std::ssize(m_data.entities); ++index)
    {
        const ToEntityDa* entity = m_data.entities[index];
        if (!entity || !(listAll || IsOfListType(index) || HasConditions(index)))
            continue;
        list.AppendItem({.text = m_browseFilter.GetEntityName(entity),
                         .image = config.GetEntityIcon(entity),
                         .stateImage = CFilterEntityList::StateImageOf(IsOfListType(index), HasConditions(index)),
                         .indent = config.GetDefinitionFlag() ? index : 0,
                         .data = index});
    }

    // This fills the criteria list.
    const int previousRow = previous ? list.FindItemData(*previous) : -1;
    const int row = previousRow >= 0 ? previousRow : list.GetItemCount() - 1;
    list.SelectOnly(row);
    list.EnsureVisible(row);
}

void CQueryBuilderDialog::FillCriteriaList()
{
    if (!m_currentEntity)
        return;
    const ToEntityDa* entity = m_data.entities[*m_currentEntity];
    const std::vector<ConditionRow> conditions =
        ListConditions(m_browseFilter, *entity, m_data.filters[*m_currentEntity], m_showAllAttributes);

    CMyListCtrl& list = RightList();
    const CRedrawLock lock(list);
    list.DeleteAllItems();
    for (const ConditionRow& condition : conditions)
    {
        const DataTypeCode type = m_browseFilter.GetAttributeTypeCode(entity, condition.attribute);
        const int row = list.AppendItem({.text = condition.attribute,
                                         .image = m_browseFilter.GetConfig()->GetDefaultIcon(type),
                                         .data = CFilterListCtrl::MakeRowData(type, list.GetItemCount())});
        list.SetItemText(row, eOperatorColumn, condition.operatorText);
        list.SetItemText(row, eOperandColumn, condition.operand);
    }
    // By name, after those that have an operator.
    list.SortByColumn(eAttributeColumn, false);
    list.SortByColumn(eOperatorColumn, true);
}

/// When an operand is wrong its row is selected, and the entity keeps the filter that it had.
OperandProblem CQueryBuilderDialog::CommitCriteria()
{
    if (!m_currentEntity)
        return OperandProblem::eNone;

    CMyListCtrl& list = RightList();
    std::vector<ConditionRow> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        rows.push_back({list.GetItemText(row, eAttributeColumn), list.GetItemText(row, eOperatorColumn),
                        list.GetItemText(row, eOperandColumn)});
    }

    const int entity = *m_currentEntity;
    FilterFromRows built =
        BuildFilter(m_browseFilter, *m_data.entities[entity], rows, m_data.filters[entity], m_caseSensitive);
    if (built.badRow)
    {
        list.SelectOnly(*built.badRow);
        return built.problem;
    }
    m_builtCriteria = m_builtCriteria || built.built;
    m_data.filters[entity] = std::move(built.filter);
    LeftList().SetStateImage(LeftList().FindItemData(entity),
                             CFilterEntityList::StateImageOf(IsOfListType(entity), HasConditions(entity)));
    return OperandProblem::eNone;
}

/// A text that is no value of its type is plain to see on its row; a list of values may look right and still not be,
/// so when the user would leave the dialog, `tell` says why it stays. A message box under a click in the entity list
/// would take the release of the button that the list waits for.
bool CQueryBuilderDialog::CommitOrReturnToRow(bool tell)
{
    CMyListCtrl& list = RightList();
    list.EndEdit();
    const OperandProblem problem = CommitCriteria();
    if (problem == OperandProblem::eNone)
        return true;
    const int row = list.GetFirstSelected();
    list.EnsureVisible(row);
    if (const UINT message = MessageOf(problem); message && tell)
    {
        ShowMessageBox(
            Handle(),
            FormatText(message, list.GetItemText(row, eAttributeColumn), list.GetItemText(row, eOperatorColumn)),
            GetTitle(m_browseFilter.IsFilterActive()), MB_OK | MB_ICONWARNING);
    }
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list.Handle()), TRUE);
    return false;
}

bool CQueryBuilderDialog::CommitAll()
{
    if (!CommitOrReturnToRow(true) || !UpdateData(true))
        return false;
    // A filter that the user has left alone is kept as it came, whatever its criteria say. Otherwise the box speaks for
    // every condition on texts, those that the dialog keeps without showing them too, as it does for a new one.
    if (m_caseSensitive == m_givenCaseSensitive && !m_builtCriteria)
        return true;
    for (FilterList* filters : {&m_data.filters, &m_data.given})
    {
        for (std::optional<ToFilterDa>& filter : *filters)
        {
            if (filter)
                SetTextCaseSensitivity(*filter, m_caseSensitive);
        }
    }
    for (auto& [entity, filter] : m_data.others)
        SetTextCaseSensitivity(filter, m_caseSensitive);
    return true;
}

/// The focus is on its way to whatever the user has clicked, which may be Cancel, and is left alone.
void CQueryBuilderDialog::CriteriaChanged(int)
{
    CommitCriteria();
}

bool CQueryBuilderDialog::SelectEntity(int row)
{
    if (row < 0 || row >= LeftList().GetItemCount() || !CommitOrReturnToRow())
        return false;
    const int entity = static_cast<int>(LeftList().GetItemData(row));
    if (std::exchange(m_currentEntity, entity) != entity)
        FillCriteriaList();
    return true;
}

void CQueryBuilderDialog::ToggleAllAttributes()
{
    if (!CommitOrReturnToRow())
        return;
    m_showAllAttributes = !m_showAllAttributes;
    FillCriteriaList();
}

void CQueryBuilderDialog::ToggleAllEntities()
{
    if (!CommitOrReturnToRow())
        return;
    m_showAllEntities = !m_showAllEntities;
    FillEntityList();
}
