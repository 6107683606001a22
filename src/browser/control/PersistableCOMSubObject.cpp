#include "browser/control/PersistableCOMSubObject.h"

#include "module/environment/ORVControl.h"

namespace
{

String ExchangeMarker(CPropExchange& exchange, const wchar_t* marker, const String& groupName)
{
    String text = groupName;
    exchange.Exchange(marker, text, groupName);
    return text;
}

} // namespace

void CPersistableCOMSubObject::ExchangeGroups(CPropExchange& exchange, std::initializer_list<Group> groups)
{
    for (const Group& group : groups)
    {
        // A property bag that keeps one value a name answers every marker with the one that was written last.
        const String start = ExchangeMarker(exchange, L"StartControl", group.name);
        if (start.view() != group.name && start.view() != std::rbegin(groups)->name)
            continue;

        exchange.ExchangeVersion(CORVControl::kPersistentVersion);
        group.object.DoPropExchange(exchange);
        ExchangeMarker(exchange, L"EndControl", group.name);
    }
}
