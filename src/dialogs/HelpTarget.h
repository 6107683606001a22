#pragma once

#include "base/hv/orv/Api.h"

/// The host's help callback with its user data.
struct HelpTarget
{
    hv::orv::HelpCallback callback = nullptr;
    void* userData = nullptr;

    /// Does nothing without a callback.
    void Show(int helpId) const
    {
        if (callback)
            callback(helpId, userData);
    }
};
