#pragma once

namespace hv::orv
{

/// The codes of `hv::orv::Exception`, which the exported functions store in their caller's status.
enum Status : int
{
    eStatusOk = 0,
    eStatusOutOfMemory = -800,
    eStatusFailed = -1001,
    eStatusInvalidXml = -1004,
    eStatusFormatMissing = -1005,
    eStatusNotInitialized = -1006,
    eStatusInvalidArgument = -1007,
    eStatusTimeout = -1008,
    eStatusTransferFailed = -1010,
    eStatusInvalidStore = -1011,
    eStatusCanceled = -3001,
    eStatusDialogFailed = -3002,
    eStatusPluginControlFailed = -3100,
    eStatusBrowserFailed = -4100,
    eStatusBadConfiguration = -4113,
    eStatusUnknownStoreType = -4125,
    eStatusSearchNotInitialized = -13001,
};

} // namespace hv::orv
