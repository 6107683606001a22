/*
 * Wraps the items of a transport collection for automation hosts and turns the core's errors into
 * HRESULTs. WrapItem looks at an item's kind and picks the wrapper class: text in the base
 * collection, and also the default kind in the ORV one. That test has to come first, because the
 * wrappers cast the item to its concrete interface unchecked. Inside the collection's methods
 * errors travel as exceptions, up to the ReturnObject around the method body.
 */
#include "module/transfer/TransportDataCollIntEx.h"

#include "automation/Errors.h"
#include "automation/ImplText.h"
#include "automation/InterfaceHook.h"
#include "base/hv/orv/ErrorCode.h"

namespace hv::transportData
{
namespace
{

/// What the automation objects of all items have in common.
template <class Dual, class Impl, enumTransportDataType kind>
class CTransportDataIntEx : public CORVInterfaceHook<CCmdTarget, ITransportData, Dual>
{
public:
    // The cast is not checked at run time: the caller must know that the item is of the kind that
    // Impl stands for.
    explicit CTransportDataIntEx(ITransportDataImpl* item) noexcept : m_item(static_cast<Impl*>(item)) {}

    HRESULT STDMETHODCALLTYPE get_FormatIdentifier(BSTR* name) noexcept final
    {
        return ReturnImplText(name, *m_item, &ITransportDataImpl::get_FormatIdentifier);
    }

    /// A name that is taken or fixed stays as it is, without an error.
    HRESULT STDMETHODCALLTYPE put_FormatIdentifier(BSTR name) noexcept final
    {
        return GuardHResult([&] { m_item->put_FormatIdentifier(BstrToString(name)); });
    }

    HRESULT STDMETHODCALLTYPE get_DataType(long* type) noexcept final
    {
        // Comes from the template argument, not from the item, so it is right only when the
        // wrapper was chosen by the item's kind.
        return ReturnValue(type, [] { return kind; });
    }

protected:
    ComPtr<Impl> m_item;
};

// The rows for the members of ITransportData. Each wrapper class builds its own table from these
// and adds its rows with IDs that are not used here: 3 for InstList and 4 for Text.
const DispatchTable& GetItemTable()
{
    static const DispatchTable table{
        Getter(1, L"FormatIdentifier", &ITransportData::get_FormatIdentifier),
        Setter(1, L"FormatIdentifier", &ITransportData::put_FormatIdentifier),
        Getter(2, L"DataType", &ITransportData::get_DataType),
    };
    return table;
}

class CTransportTextIntEx final : public CTransportDataIntEx<ITransportTextFormat, ITransportTextFormatImpl, eText>
{
public:
    using CTransportDataIntEx::CTransportDataIntEx;

    HRESULT STDMETHODCALLTYPE get_Text(BSTR* text) noexcept override
    {
        return ReturnText(text, [&] { return m_item->GetText(); });
    }

    HRESULT STDMETHODCALLTYPE put_Text(BSTR text) noexcept override
    {
        return GuardHResult([&] { m_item->SetText(text); });
    }

    const DispatchTable& GetDispatchTable() const override
    {
        // GetItemTable is called during the initialization of this static, so the shared rows
        // exist before they are taken over.
        static const DispatchTable table(GetItemTable(), {Getter(4, L"Text", &ITransportTextFormat::get_Text),
                                                          Setter(4, L"Text", &ITransportTextFormat::put_Text)});
        return table;
    }
};

class CTransportDefaultIntEx final
    : public CTransportDataIntEx<ITransportDefaultFormat, ITransportDataDefaultImpl, eDefault>
{
public:
    using CTransportDataIntEx::CTransportDataIntEx;

    HRESULT STDMETHODCALLTYPE get_InstList(IUnknown** instances) noexcept override
    {
        return ReturnObject(instances, [&] { return m_item->InstList(); });
    }

    const DispatchTable& GetDispatchTable() const override
    {
        static const DispatchTable table(GetItemTable(),
                                         {Getter(3, L"InstList", &ITransportDefaultFormat::get_InstList)});
        return table;
    }
};

} // namespace

HRESULT CTransportDataCollIntEx::Add(long type, BSTR name, ITransportData** item) noexcept
{
    return ReturnObject(item, [&] {
        // A null BSTR is refused, although COM often treats it as an empty string; an empty but
        // allocated one passes.
        if (!name)
            ThrowHResult(E_INVALIDARG);
        // AddItem throws for the errors that the collection reports by exception, so a null here
        // is the remaining way to fail and is reported as lack of memory.
        const ComPtr<ITransportDataImpl> added = AddItem(type, name);
        if (!added)
            ThrowHResult(E_OUTOFMEMORY);
        return WrapItem(added.get());
    });
}

// Translates the core's cErrCode exceptions, which a host cannot understand, into HRESULT
// exceptions. Exceptions of other types pass through to the ReturnObject in Add.
ComPtr<ITransportDataImpl> CTransportDataCollIntEx::AddItem(long type, const String& name)
{
    try
    {
        return GetCollection().Add(type, name);
    }
    catch (orv::com::cErrCode code)
    {
        // Denied access is reported as a bad argument and any other code as unexpected.
        // ThrowHResult does not return, so this path needs no return value.
        ThrowHResult(code == orv::com::eErrAccessDenied ? E_INVALIDARG : E_UNEXPECTED);
    }
}

HRESULT CTransportDataCollIntEx::get_DataObject(IUnknown** dataObject) noexcept
{
    return ReturnObject(dataObject, [&] {
        ComPtr<IDataObject> rendered;
        // Only failure codes throw; a success code such as S_FALSE still hands out the object.
        ThrowIfFailed(GetCollection().DataObject(rendered.put()));
        return rendered;
    });
}

ComPtr<ITransportData> CTransportDataCollIntEx::WrapItem(ITransportDataImpl* item)
{
    // Ensures that the cast in the wrapper's constructor is valid. Items of other kinds may be in
    // the collection, and asking for one of them ends in E_UNEXPECTED.
    if (!item->IsDataType(eText))
        ThrowHResult(E_UNEXPECTED);
    return MakeObject<CTransportTextIntEx>(item);
}

const DispatchTable& CTransportDataCollIntEx::GetDispatchTable() const
{
    // Raises ties an error code to its message, so these rows must keep step with what the methods
    // throw: Add gives E_INVALIDARG for a null name and E_OUTOFMEMORY when no item comes back. The
    // ORV collection does not override this method and uses the same table.
    static const DispatchTable table{
        Method(1, L"Add", &ITransportDataCollection::Add)
            .Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY)
            .Raises(E_INVALIDARG, IDS_BAD_ARGUMENT_TEXT, L"NULL", L"Name", L"Add"),
        ItemRow(2, &ITransportDataCollection::Item),
        RemoveRow(3, &ITransportDataCollection::Remove, E_UNEXPECTED),
        CountRow(4, &ITransportDataCollection::get_Count),
        RemoveAllRow(5, &ITransportDataCollection::RemoveAll),
        Getter(6, L"DataObject", &ITransportDataCollection::get_DataObject).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
        NewEnumRow(&ITransportDataCollection::get__NewEnum),
    };
    return table;
}

} // namespace hv::transportData

ComPtr<ITransportData> CTransportDataCollIntExOrv::WrapItem(hv::transportData::ITransportDataImpl* item)
{
    // The default kind must be tested before the base is called, as the base throws for whatever
    // is not text.
    if (item->IsDataType(eDefault))
        return MakeObject<hv::transportData::CTransportDefaultIntEx>(item);
    return CTransportDataCollIntEx::WrapItem(item);
}
