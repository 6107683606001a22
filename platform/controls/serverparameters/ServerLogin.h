#pragma once

#include "base/hv/qar/StringBase.h"

/// The parameters of a data store on a server:
///
///     <server>bench-north</server><user>guest</user><pwd s="0" e="1">secret</pwd>
///
/// `s` says whether the password may be stored, `e` that one has been entered.
struct ServerLogin
{
    String server;
    String user;
    String password;
    bool savePassword = false;

    static ServerLogin Read(std::wstring_view parameters);
    /// `parameters` with this login in place of theirs; their other elements stay.
    String WriteInto(std::wstring_view parameters) const;
};
