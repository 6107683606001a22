/*
 * Hands out child elements, each wrapped by the class that the module's factory picks, and sorts
 * or limits them through the implementation collection. Adding and removing are refused with
 * E_NOTIMPL. Sorting reads its two optional arguments with small helpers, and the dispatch table
 * uses one of these again after a failure to find out which argument the message must name.
 */
#include "automation/model/ORVElementsInt.h"

#include "automation/model/CorvInterfaceFactory.h"
#include "automation/model/TransportDataOf.h"

namespace
{

// Automation passes a left-out optional argument as a VT_ERROR value. The error code inside is not
// looked at.
bool IsOmitted(const VARIANT& argument) noexcept
{
    return argument.vt == VT_ERROR;
}

/// Nothing when the argument is no Boolean.
std::optional<long> ReadDirection(const VARIANT& descending) noexcept
{
    if (IsOmitted(descending))
        return TRUE;
    Variant flag;
    // Converts into a separate variant, so the caller's argument stays as it is. Whatever
    // Automation can convert is accepted: the number 0 reads as false and 5 as true, while a text
    // such as "abc" gives nothing.
    if (FAILED(VariantChangeType(flag.put(), const_cast<VARIANT*>(&descending), 0, VT_BOOL)))
        return std::nullopt;
    return flag.boolVal;
}

/// Empty when the argument is no text.
String ReadSortPath(const VARIANT& path)
{
    // Unlike the direction, the path is not converted: the number 5 gives an empty string, not
    // "5". Masking VT_BYREF lets a string passed by reference count as text.
    return (Dereference(path).vt & ~VT_BYREF) == VT_BSTR ? VariantToStringBase(path) : String();
}

// The HRESULT says only that a type was wrong, so the direction is read once more. The test asks
// whether there is a value, not whether it is true: a direction of false is readable too, and
// leaves the path as the one refused.
String RefusedSortArgument(const DispatchCall& call)
{
    return ReadDirection(call.arguments[1]) ? L"Path" : L"Descending";
}

String TypeOfRefusedSortArgument(const DispatchCall& call)
{
    return ReadDirection(call.arguments[1]) ? L"String" : L"Bool";
}

} // namespace

HRESULT CORVElementsInt::Add(IUnknown*, IORVElement** element) noexcept
{
    // A caller may look at the output even after a failure, so it is cleared.
    if (element)
        *element = nullptr;
    return E_NOTIMPL;
}

HRESULT CORVElementsInt::Remove(long) noexcept
{
    return E_NOTIMPL;
}

HRESULT CORVElementsInt::RemoveAll() noexcept
{
    return E_NOTIMPL;
}

HRESULT CORVElementsInt::get_TransportDataCollection(ITransportDataCollection** data) noexcept
{
    return ReturnTransportDataOf(GetCollection(), data);
}

HRESULT CORVElementsInt::get_IsIncomplete(long* incomplete) noexcept
{
    return incomplete ? GetCollection().IsIncomplete(incomplete) : E_POINTER;
}

HRESULT CORVElementsInt::get_MaxCount(long* count) noexcept
{
    return count ? GetCollection().GetMaxCount(count) : E_POINTER;
}

HRESULT CORVElementsInt::put_MaxCount(long count) noexcept
{
    return GetCollection().SetMaxCount(count);
}

HRESULT CORVElementsInt::Sort(VARIANT path, VARIANT descending) noexcept
{
    return GuardHResult([&] {
        // Read first, in step with `RefusedSortArgument`: when both arguments are wrong, the
        // message names `Descending`.
        const std::optional<long> direction = ReadDirection(descending);
        if (!direction)
            return DISP_E_TYPEMISMATCH;
        if (IsOmitted(path))
            return GetCollection().Sort(*direction);
        const String text = ReadSortPath(path);
        // An empty text marks a refused path, so an empty string passed by the caller is a type
        // mismatch as well.
        return text.empty() ? DISP_E_TYPEMISMATCH : GetCollection().SortByPath(text, *direction);
    });
}

ComPtr<IORVElement> CORVElementsInt::WrapItem(IORVElementImpl* item)
{
    // This class keeps no factory of its own, so the module's one is used. It returns `IDispatch`,
    // from which the element interface has to be queried.
    ComPtr<IORVElement> element = Query<IORVElement>(GetInterfaceFactory().CreateInterface(item));
    if (!element)
        ThrowHResult(E_OUTOFMEMORY);
    return element;
}

const DispatchTable& CORVElementsInt::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(1, L"Add", &IORVElements::Add).Raises(E_NOTIMPL, IDS_NOT_LOADED),
        ItemRow(2, &IORVElements::Item),
        RemoveRow(3, &IORVElements::Remove),
        CountRow(4, &IORVElements::get_Count),
        NewEnumRow(&IORVElements::get__NewEnum),
        RemoveAllRow(6, &IORVElements::RemoveAll),
        TransportDataRow(7, &IORVElements::get_TransportDataCollection),
        Getter(8, L"IsIncomplete", &IORVElements::get_IsIncomplete).AsBoolean().Raises(E_NOTIMPL, IDS_NOT_LOADED),
        Getter(9, L"MaxCount", &IORVElements::get_MaxCount).Raises(E_NOTIMPL, IDS_NOT_LOADED),
        Setter(9, L"MaxCount", &IORVElements::put_MaxCount).Raises(E_NOTIMPL, IDS_NOT_LOADED),
        Method(10, L"Sort", &IORVElements::Sort)
            .Raises(DISP_E_TYPEMISMATCH, IDS_BAD_ARGUMENT_TYPE, &RefusedSortArgument, L"Sort",
                    &TypeOfRefusedSortArgument),
    };
    return table;
}
