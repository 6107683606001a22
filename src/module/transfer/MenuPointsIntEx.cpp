/*
 * Forwards the properties of a menu entry to the core entry behind the wrapper, converting BSTR,
 * VARIANT and VARIANT_BOOL on the way, and lets hosts append entries to the core list. Core calls
 * that can throw run inside a Return or Guard helper, because no exception may leave a noexcept
 * COM method. The wrappers hold no copy of the data, so a change made through one is seen through
 * another on the same entry. Late-bound hosts reach the same methods through the two dispatch
 * tables.
 */
#include "module/transfer/MenuPointsIntEx.h"

HRESULT CMenuPointIntEx::get_Text(BSTR* text) noexcept
{
    return ReturnText(text, [&] { return m_point->GetText(); });
}

HRESULT CMenuPointIntEx::put_Text(BSTR text) noexcept
{
    return GuardHResult([&] { m_point->SetText(BstrToString(text)); });
}

HRESULT CMenuPointIntEx::get_ID(long* id) noexcept
{
    return ReturnValue(id, [&] { return m_point->GetID(); });
}

HRESULT CMenuPointIntEx::put_ID(long id) noexcept
{
    // SetID is noexcept and needs no guard. The ID is passed on unchecked, and 0 makes the entry a
    // separator.
    m_point->SetID(id);
    return S_OK;
}

HRESULT CMenuPointIntEx::get_Tag(VARIANT* tag) noexcept
{
    return ReturnVariant(tag, [&] { return m_point->GetTag(); });
}

HRESULT CMenuPointIntEx::put_Tag(VARIANT tag) noexcept
{
    return GuardHResult([&] { m_point->SetTag(tag); });
}

HRESULT CMenuPointIntEx::get_Enable(VARIANT_BOOL* enable) noexcept
{
    return ReturnValue(enable, [&] { return m_point->GetEnable(); });
}

HRESULT CMenuPointIntEx::put_Enable(VARIANT_BOOL enable) noexcept
{
    // VARIANT_TRUE is -1, but a host may pass 1: comparing with VARIANT_FALSE takes both as true.
    m_point->SetEnable(enable != VARIANT_FALSE);
    return S_OK;
}

HRESULT CMenuPointIntEx::get_Check(VARIANT_BOOL* check) noexcept
{
    return ReturnValue(check, [&] { return m_point->GetCheck(); });
}

HRESULT CMenuPointIntEx::put_Check(VARIANT_BOOL check) noexcept
{
    m_point->SetCheck(check != VARIANT_FALSE);
    return S_OK;
}

const DispatchTable& CMenuPointIntEx::GetDispatchTable() const
{
    // Built on the first call and shared by all wrappers. A property's getter and setter have the
    // same ID. VARIANT_BOOL is a plain short in C++, so its type alone does not tell it from a
    // number, and the rows need AsBoolean.
    static const DispatchTable table{
        Getter(1, L"Text", &IMenuPoint::get_Text),
        Setter(1, L"Text", &IMenuPoint::put_Text),
        Getter(2, L"ID", &IMenuPoint::get_ID),
        Setter(2, L"ID", &IMenuPoint::put_ID),
        Getter(3, L"Tag", &IMenuPoint::get_Tag),
        Setter(3, L"Tag", &IMenuPoint::put_Tag),
        Getter(4, L"Enable", &IMenuPoint::get_Enable).AsBoolean(),
        Setter(4, L"Enable", &IMenuPoint::put_Enable).AsBoolean(),
        Getter(5, L"Check", &IMenuPoint::get_Check).AsBoolean(),
        Setter(5, L"Check", &IMenuPoint::put_Check).AsBoolean(),
    };
    return table;
}

HRESULT CMenuPointsIntEx::Add(BSTR text, long id, IMenuPoint** point) noexcept
{
    // The pointer from get() is borrowed; WrapItem takes its own reference before the temporary
    // that Add returned is gone.
    return ReturnObject(point, [&] { return WrapItem(GetCollection().Add(BstrToString(text), id).get()); });
}

ComPtr<IMenuPoint> CMenuPointsIntEx::WrapItem(IMenuPointImpl* point)
{
    // Makes a new wrapper on each call, so two wrappers of one entry are different objects with
    // the same state.
    return MakeObject<CMenuPointIntEx>(point);
}

const DispatchTable& CMenuPointsIntEx::GetDispatchTable() const
{
    static const DispatchTable table{
        Method(1, L"Add", &IMenuPoints::Add),     ItemRow(2, &IMenuPoints::Item),
        RemoveRow(3, &IMenuPoints::Remove),       CountRow(4, &IMenuPoints::get_Count),
        RemoveAllRow(5, &IMenuPoints::RemoveAll), NewEnumRow(&IMenuPoints::get__NewEnum),
    };
    return table;
}
