#pragma once

#include "base/hv/qar/StringBase.h"

namespace DataCache
{

/// What a run of values needs of an instance: an `eInstDa` element is a pointer to this interface.
class IInstanceValue
{
public:
    virtual unsigned long Release() noexcept = 0;
    /// Two objects stand for the same instance when their kinds and their keys agree.
    virtual int GetKindNumber() const = 0;
    virtual String GetKeyText() const = 0;

protected:
    ~IInstanceValue() = default;
};

} // namespace DataCache
