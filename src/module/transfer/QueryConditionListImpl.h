/*
 * Declares the list of query conditions, which is filled by AddCondition and read by index or with
 * Next.
 */
#pragma once

#include "base/com/RefCounted.h"
#include "base/hv/orv/QueryConditions.h"

#include <vector>

namespace hv::orv
{

class CQueryConditionListImpl final : public ComObject<IQueryConditionList>
{
public:
    /// E_INVALIDARG for an empty name or an operator that queries do not have.
    HRESULT AddCondition(const String& entity, const String& attribute, int operatorCode, const VARIANT& value);

    int STDMETHODCALLTYPE Count() noexcept override { return static_cast<int>(m_conditions.size()); }
    IQueryCondition* STDMETHODCALLTYPE Next() noexcept override;
    IQueryCondition* STDMETHODCALLTYPE Item(unsigned index) noexcept override;
    void STDMETHODCALLTYPE Reset() noexcept override { m_cursor = 0; }

private:
    void* FindInterface(REFIID iid) noexcept override;

    // Conditions are only ever appended, so an index stays valid and the cursor cannot pass the
    // end.
    std::vector<ComPtr<IQueryCondition>> m_conditions;
    // The index that Next gives out next. All readers of the list share it, so a loop calls Reset
    // first, and two loops over one list must not be nested.
    unsigned m_cursor = 0;
};

} // namespace hv::orv
