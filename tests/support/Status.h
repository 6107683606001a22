#pragma once

#include "base/hv/orv/Exception.h"

/// The code of the `hv::orv::Exception` that `action` throws; 0 when it throws none.
template <class Action>
int StatusOf(Action action)
{
    try
    {
        action();
        return hv::orv::eStatusOk;
    }
    catch (const hv::orv::Exception& exception)
    {
        return exception.GetCode();
    }
}
