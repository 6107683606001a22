/*
 * Keeps query conditions in the order they were added and hands them out by index or through a
 * cursor. AddCondition checks the names and the operator first, so a stored condition has passed
 * these tests and does not change afterwards. What a caller gets, be it a condition or its value,
 * is the caller's to release.
 */
#include "module/transfer/QueryConditionListImpl.h"

#include "base/Guard.h"

#include <algorithm>

namespace hv::orv
{
namespace
{

// The operator codes that AddCondition accepts. The ranges have gaps: 5 and 10 pass, 6 is refused.
constexpr int kQueryOperators[] = {-1, 0, 1, 2, 3, 4, 5, 10, 11, 16};

class CQueryConditionImpl final : public ComObject<IQueryCondition>
{
public:
    // WithoutReference stores what a by-reference value refers to, so the condition does not
    // depend on a variable of the caller.
    CQueryConditionImpl(const String& entity, const String& attribute, int operatorCode, const VARIANT& value)
        : m_entity(entity), m_attribute(attribute), m_operator(operatorCode), m_value(WithoutReference(value))
    {
    }

    String STDMETHODCALLTYPE GetEntity() override { return m_entity; }
    String STDMETHODCALLTYPE GetAttribute() override { return m_attribute; }
    int STDMETHODCALLTYPE GetOperator() noexcept override { return m_operator; }

    VARIANT STDMETHODCALLTYPE GetValue() noexcept override
    {
        // The caller owns the detached copy and must clear it. If copying fails, the result is
        // VT_EMPTY, which looks the same as a condition that holds an empty value.
        return GuardOr(VARIANT{}, [&] { return Variant(m_value).detach(); });
    }

private:
    void* FindInterface(REFIID iid) noexcept override
    {
        // The cast comes before the conversion to void*, so that the pointer is the one of the
        // interface asked for.
        return iid == __uuidof(IQueryCondition) ? static_cast<IQueryCondition*>(this) : nullptr;
    }

    String m_entity;
    String m_attribute;
    int m_operator;
    Variant m_value;
};

} // namespace

HRESULT CQueryConditionListImpl::AddCondition(const String& entity, const String& attribute, int operatorCode,
                                              const VARIANT& value)
{
    // Tested before anything is stored, so a refused condition leaves the list as it was.
    if (entity.empty() || attribute.empty() || std::ranges::count(kQueryOperators, operatorCode) == 0)
        return E_INVALIDARG;
    m_conditions.push_back(MakeObject<CQueryConditionImpl>(entity, attribute, operatorCode, value));
    return S_OK;
}

IQueryCondition* CQueryConditionListImpl::Next() noexcept
{
    // At the end the cursor stays where it is and further calls give null, until Reset or another
    // AddCondition.
    return m_cursor < m_conditions.size() ? Item(m_cursor++) : nullptr;
}

IQueryCondition* CQueryConditionListImpl::Item(unsigned index) noexcept
{
    // Detaching a copy of the ComPtr leaves one added reference for the caller to release, while
    // the list keeps its own. The cursor does not move.
    return index < m_conditions.size() ? ComPtr(m_conditions[index]).detach() : nullptr;
}

void* CQueryConditionListImpl::FindInterface(REFIID iid) noexcept
{
    return iid == __uuidof(IQueryConditionList) ? static_cast<IQueryConditionList*>(this) : nullptr;
}

} // namespace hv::orv
