#pragma once

#include <winkit/CmdTarget.h>
#include <winkit/PropExchange.h>

/// An automation object that a control hands out, and whose properties are stored among the control's own.
class CPersistableCOMSubObject : public CCmdTarget
{
public:
    struct Group
    {
        const wchar_t* name;
        CPersistableCOMSubObject& object;
    };

    /// Exchanges the properties of each object between two markers that hold its group's name. A group whose first
    /// marker names something else is not loaded.
    static void ExchangeGroups(CPropExchange& exchange, std::initializer_list<Group> groups);

protected:
    /// Follows the version, which every group begins with.
    virtual void DoPropExchange(CPropExchange& exchange) = 0;
};
