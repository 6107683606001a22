#pragma once

#include <winkit/PropExchange.h>

/// Exchanges one of the browser's switches, all of which are on by default, and returns what it is to be afterwards.
inline bool ExchangeFlag(CPropExchange& exchange, const wchar_t* name, bool current)
{
    exchange.Exchange(name, current, true);
    return current;
}
