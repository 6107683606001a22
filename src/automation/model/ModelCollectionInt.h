#pragma once

#include "automation/CollectionInt.h"
#include "automation/model/CorvInterfaceFactory.h"

#include <porvctl.h>
#include <runtime/Channels.h>

/// A collection of the channel model, which wraps each item by the kind that it claims and passes its factory on.
template <class Dual, class Impl, class ItemDual>
class tModelCollectionInt : public tNamedCollectionInt<Dual, Impl, ItemDual>
{
public:
    tModelCollectionInt(Impl* collection, ICorvInterfaceFactory& factory) noexcept
        : tNamedCollectionInt<Dual, Impl, ItemDual>(collection), m_factory(factory)
    {
    }

protected:
    ICorvInterfaceFactory& GetFactory() const noexcept { return m_factory; }

    /// Only the answer counts, not the result of asking.
    static bool HasKind(IORVElementImpl* item, const wchar_t* kind)
    {
        long answer = FALSE;
        item->IsKindOf(kind, &answer);
        return answer != FALSE;
    }

private:
    ICorvInterfaceFactory& m_factory;
};
