#pragma once

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

namespace hv::orv
{

// Hosts call these two interfaces, so they pass plain pointers: each condition comes with one reference, and they
// answer `QueryInterface` only for their own identifier.

/// Says that an attribute of an entity stands in a relation to a value.
struct IQueryCondition : IUnknown
{
    virtual String STDMETHODCALLTYPE GetEntity() = 0;
    virtual String STDMETHODCALLTYPE GetAttribute() = 0;
    virtual int STDMETHODCALLTYPE GetOperator() noexcept = 0;
    /// A copy that the caller clears; empty when it cannot be made.
    virtual VARIANT STDMETHODCALLTYPE GetValue() noexcept = 0;
};

struct IQueryConditionList : IUnknown
{
    virtual int STDMETHODCALLTYPE Count() noexcept = 0;
    /// Null at the end.
    virtual IQueryCondition* STDMETHODCALLTYPE Next() noexcept = 0;
    /// Counted from 0; null beyond the last.
    virtual IQueryCondition* STDMETHODCALLTYPE Item(unsigned index) noexcept = 0;
    virtual void STDMETHODCALLTYPE Reset() noexcept = 0;
};

} // namespace hv::orv

__CRT_UUID_DECL(hv::orv::IQueryCondition, 0x4e0b7a19, 0x25c3, 0x4d6f, 0x9b, 0x41, 0xe8, 0x72, 0x0d, 0x5a, 0xc6, 0x3e)
__CRT_UUID_DECL(hv::orv::IQueryConditionList, 0xa83d51c7, 0x7e94, 0x4102, 0x8c, 0xd6, 0x1f, 0xb0, 0x49, 0x67, 0x2e,
                0x85)
