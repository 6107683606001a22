#pragma once

namespace hv::orv::com
{

/// Thrown by value by implementation objects; the dual interfaces turn it into an HRESULT.
enum cErrCode : int
{
    eErrNotImplemented = 1,
    eErrTypeMismatch = 20,
    eErrNoData = 21,
    eErrNotFound = 34,
    eErrAccessDenied = 52,
    eErrOutOfMemory = 81,
    eErrProtected = 83,
    eErrNameRefused = 200,
    eErrBadFileFilter = 201,
    eErrNotExportable = 208,
};

} // namespace hv::orv::com
