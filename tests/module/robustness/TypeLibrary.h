#pragma once

#include "base/com/ComPtr.h"

#include <string>
#include <vector>

struct Parameter
{
    /// An enumeration is `VT_I4`, and an interface `VT_UNKNOWN` or `VT_DISPATCH`.
    VARTYPE type;
    /// Of an interface.
    IID iid = {};
    /// It points to a variable of the type.
    bool isOut = false;
    bool isResult = false;
};

struct Member
{
    std::string name;
    DISPID id;
    INVOKEKIND kind;
    /// Bytes from the start of the virtual table.
    int offset;
    std::vector<Parameter> parameters;
};

/// With the members that it inherits, less those of `IDispatch`.
struct DualInterface
{
    std::string name;
    IID iid;
    std::vector<Member> members;
    /// Its own identifier and those of its bases.
    std::vector<IID> lineage;
};

/// The dual interfaces in a server's type library. Its event interfaces are not among them: hosts implement those.
std::vector<DualInterface> ReadDualInterfaces(const wchar_t* serverPath);
