// What the query dialogs ask of the view and the gateway.

#include "browser/model/IBrowseXFilter.h"

#include "base/ScopeExit.h"
#include "base/valuearray/ValueArray.h"
#include "browser/model/DateTimeText.h"

using namespace DataCache;

namespace
{

// No text is refused here: one without digits gives a time of zeros, and it is left to the
// criterion to accept it or not.
TimeStamp ParseTime(const String& text)
{
    const DateTimeFields fields = ParseDateTimeText(text);
    return {fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second, 0, 0, 0};
}

/// Empty when a text is no value of the type.
ValueArray ParseOperands(std::span<const String> texts, cValTypDa type)
{
    ValueArray operands;
    const int count = static_cast<int>(texts.size());
    // The texts are converted straight into the array's own storage. The values are committed only
    // when the conversion succeeds; a failed allocation or conversion ends in Abort instead.
    void* storage = operands.Allocate(type, count);
    if (storage && ConvertValues(storage, type, texts.data(), eStringDa, count, L"D") == eOkDa)
        operands.Commit(count);
    else
        operands.Abort();
    return operands;
}

} // namespace

bool CIBrowseXFilter::AskFilterFile()
{
    return ChooseFile(false);
}

void CIBrowseXFilter::RestoreFilterFileName(const String& path)
{
    // Past the view, which would take a first name for a sign that the filter is on.
    if (m_dataBase)
        m_dataBase->SetFilterFileName(path);
}

bool CIBrowseXFilter::ChooseFile(bool load)
{
    // The view takes a first filter file for a sign that the filter is on, but the dialog may yet be cancelled.
    const ScopedValue keepActive(m_active, m_active);
    return m_view && m_view->AskFilterFile(load);
}

void CIBrowseXFilter::Help(unsigned context)
{
    if (m_view)
        m_view->NotifyHelp(context);
}

String CIBrowseXFilter::GetFilterFileName() const
{
    return m_dataBase ? m_dataBase->GetFilterFileName() : String();
}

String CIBrowseXFilter::GetFilterFileError() const
{
    return m_dataBase ? m_dataBase->GetFilterFileError() : String();
}

String CIBrowseXFilter::GetEntityName(const ToEntityDa* entity) const
{
    return m_dataBase ? m_dataBase->GetEntityName(entity) : String();
}

String CIBrowseXFilter::GetConvertedAttributeName(const ToEntityDa* entity, const String& attribute) const
{
    return m_dataBase ? m_dataBase->GetConvertedAttributeName(entity, attribute) : String();
}

DataTypeCode CIBrowseXFilter::GetAttributeTypeCode(const ToEntityDa* entity, const String& attribute) const
{
    return m_dataBase ? m_dataBase->GetAttributeTypeCode(entity, attribute) : eTypeUnknown;
}

// The names go in front of those already in the list, in reverse order: if a and c are comparable
// and x is there, the list becomes c, a, x. On failure the list is left as it was.
bool CIBrowseXFilter::FillAttributeNameList(const String& entityName, std::vector<String>& names) const
{
    std::vector<AttributeListEntry> attributes;
    if (!m_dataBase || m_dataBase->GetEntityAttributes(entityName, attributes) != eBrowserOk)
        return false;

    std::vector<String> comparable;
    for (const AttributeListEntry& attribute : attributes)
    {
        if (IsConditionType(attribute.type))
            comparable.push_back(attribute.name);
    }
    names.insert(names.begin(), comparable.rbegin(), comparable.rend());
    return true;
}

// Holds converted names, because PlainCriterion looks up a criterion's long attribute name in it.
// When the attributes cannot be read the set is empty: nothing is then shown, and MergeEdit keeps
// every given part.
ListedAttributes CIBrowseXFilter::ListAttributes(const ToEntityDa* entity) const
{
    std::vector<String> names;
    ListedAttributes listed;
    if (!entity || !FillAttributeNameList(GetEntityName(entity), names))
        return listed;
    for (const String& name : names)
        listed.insert(GetConvertedAttributeName(entity, name));
    return listed;
}

// Refuses an empty text before passing it on as a list of one; the overload for several operands
// checks only that there is at least one.
bool CIBrowseXFilter::BuildSelectCriterion(ToSelectCriterionDa& criterion, const ToEntityDa* entity,
                                           const String& attribute, cSelOpDa selectOperator,
                                           const String& operand) const
{
    return !operand.empty() &&
           BuildSelectCriterion(criterion, entity, attribute, selectOperator, std::span<const String>(&operand, 1));
}

bool CIBrowseXFilter::BuildSelectCriterion(ToSelectCriterionDa& criterion, const ToEntityDa* entity,
                                           const String& attribute, cSelOpDa selectOperator,
                                           std::span<const String> operands) const
{
    const String name = GetConvertedAttributeName(entity, attribute);
    // The entity is asked for a type only when the attribute has a converted name. Without one the
    // type stays eNoTypeDa, and the criterion is refused before any operand is read.
    const cValTypDa type = name.empty() ? eNoTypeDa : entity->GetAttributeDataType(name);
    if (type == eNoTypeDa || operands.empty())
        return false;

    if (type == eTimeDa)
    {
        std::vector<TimeStamp> times;
        for (const String& operand : operands)
            times.push_back(ParseTime(operand));
        return criterion.Set(name, selectOperator, times) == eOkDa;
    }
    // A pattern stays text, whatever it is matched against.
    if (type == eStringDa || selectOperator == eLikeDa)
        return criterion.Set(name, selectOperator, std::vector<String>(operands.begin(), operands.end())) == eOkDa;

    const ValueArray values = ParseOperands(operands, type);
    // The criterion is handed a pointer into the array, which must therefore live until Set
    // returns.
    return criterion.Set(name, selectOperator, {values.GetType(), values.GetData(), values.GetCount()}) == eOkDa;
}

// Without a store that can answer, queries count as case sensitive.
bool CIBrowseXFilter::GetQueryCaseSensitivity() const
{
    const auto store = Query<IRuntimeStoreSource>(m_dataBase ? m_dataBase->GetRefreshInterface() : nullptr);
    return !store || store->GetQueryCaseSensitivity();
}

// True also when there is no store; only the exact type name "AOP" makes it false.
bool CIBrowseXFilter::IsNonAopDataStore() const
{
    const ComPtr<IRuntimeStore> store = m_dataBase ? m_dataBase->GetRefreshInterface() : nullptr;
    return !store || store->GetType() != L"AOP";
}
