#include "browser/query/QueryBuilderDialog.h"

#include "browser/model/ITNBConfig.h"
#include "browser/query/Conditions.h"
#include "resources/query/Ids.h"

#include <utility>

using enum CFilterListCtrl::Column;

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

/// All criteria share one setting, so the first speaks for them.
void CQueryBuilderDialog::ReadCaseSensitivity()
{
    for (int entity = 0; entity < std::ssize(m_data.filters); ++entity)
    {
        if (HasConditions(entity))
        {
            m_caseSensitive = m_data.filters[entity]->GetSelectCriterions().front()->GetCaseSensitivity();
            m_givenCaseSensitive = m_caseSensitive;
            return;
        }
    }
    m_caseSensitive = m_browseFilter.GetQueryCaseSensitivity();
    m_givenCaseSensitive = m_caseSensitive;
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
bool CQueryBuilderDialog::CommitCriteria()
{
    if (!m_currentEntity)
        return true;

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
        return false;
    }
    m_data.filters[entity] = std::move(built.filter);
    LeftList().SetStateImage(LeftList().FindItemData(entity),
                             CFilterEntityList::StateImageOf(IsOfListType(entity), HasConditions(entity)));
    return true;
}

bool CQueryBuilderDialog::CommitOrReturnToRow()
{
    CMyListCtrl& list = RightList();
    list.EndEdit();
    if (CommitCriteria())
        return true;
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list.Handle()), TRUE);
    list.EnsureVisible(list.GetFirstSelected());
    return false;
}

bool CQueryBuilderDialog::CommitAll()
{
    if (!CommitOrReturnToRow() || !UpdateData(true))
        return false;
    if (m_caseSensitive == m_givenCaseSensitive)
        return true;
    for (FilterList* filters : {&m_data.filters, &m_data.given})
    {
        for (std::optional<ToFilterDa>& filter : *filters)
        {
            if (filter)
                filter->SetCaseSensitivity(m_caseSensitive);
        }
    }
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
