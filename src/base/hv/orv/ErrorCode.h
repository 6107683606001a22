#pragma once

namespace hv::orv::com
{

/// Thrown by value by implementation objects; the dual interfaces turn it into an HRESULT.
enum cErrCode : int
{
    eErrNotImplemented = 1,
    eErrTypeMismatch = 20,
    eErrNoData = 21,
    eErrAccessDenied = 52,
    eErrOutOfMemory = 81,
};

} // namespace hv::orv::com
