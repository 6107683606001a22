/*
 * Supplies the two overrides that depend on the wrapper: how an element becomes an automation
 * object, and under which ids late-bound callers reach the members.
 */
#pragma once

#include "automation/CollectionInt.h"

/// The automation object of a control's elements, each of which it presents as a new `Wrapper`.
template <class Dual, class Wrapper>
class tStoreElementCollInt final
    : public tNamedCollectionInt<Dual, hv::orv::com::tINamedCollectionImpl<typename Wrapper::Impl>,
                                 typename Wrapper::Dual>
{
public:
    using ElementInt = Wrapper;

    using tStoreElementCollInt::tNamedCollectionInt::tNamedCollectionInt;

    ComPtr<typename Wrapper::Dual> WrapItem(typename Wrapper::Impl* element) override
    {
        // Two requests for one element give two objects, so clients cannot compare elements by
        // pointer.
        return MakeObject<Wrapper>(element);
    }

    const DispatchTable& GetDispatchTable() const override
    {
        // Built on the first call, then shared by every object of the same instantiation.
        static const DispatchTable table{
            ItemRow(1, &Dual::Item),
            CountRow(2, &Dual::get_Count),
            ExistsRow(3, &Dual::Exists),
            NewEnumRow(&Dual::get__NewEnum),
        };
        return table;
    }
};
