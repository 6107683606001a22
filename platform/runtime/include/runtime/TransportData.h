#pragma once

// What a drag or a copy hands over. The module makes such collections, and so do the runtime's elements; those know
// only the default item and texts. None of these interfaces is found through `QueryInterface`: `IsDataType` tells an
// item's kind.

#include "base/com/ComPtr.h"

#include <runtime/Collections.h>
#include <runtime/Container.h>

namespace hv::transportData
{

/// The clipboard format of a persistent key, and the name of the default item.
constexpr wchar_t kAddressBeamStreamFormat[] = L"HV ORV Address Beam Stream";

// The kinds of item that every collection makes.
constexpr long kDefaultDataType = 0;
constexpr long kTextDataType = 1;

struct ITransportDataImpl : IUnknown
{
    virtual HRESULT put_FormatIdentifier(const String& name) noexcept = 0;
    virtual HRESULT get_FormatIdentifier(String& name) noexcept = 0;
    /// S_FALSE when there was nothing to put on the data object.
    virtual HRESULT Render(IDataObject* dataObject) noexcept = 0;
    virtual bool IsDataType(long type) noexcept = 0;
};

/// Under the identifier "Text" it is the clipboard's Unicode text; any other names a registered format.
struct ITransportTextFormatImpl : ITransportDataImpl
{
    virtual void SetText(const String& text) = 0;
    virtual const String& GetText() const noexcept = 0;
};

struct ITransportDataCollImpl : orv::com::tINamedCollectionImpl<ITransportDataImpl>
{
    /// Null for a kind that this collection does not make; a name that is taken throws `eErrAccessDenied`.
    virtual ComPtr<ITransportDataImpl> Add(long type, const String& identifier) = 0;
    virtual bool IsEmpty() noexcept = 0;
    /// A new data object with every item on it; null when no item had anything to render.
    virtual HRESULT DataObject(IDataObject** dataObject) noexcept = 0;
};

} // namespace hv::transportData

struct ITransportDataDefaultImpl : hv::transportData::ITransportDataImpl
{
    virtual ComPtr<IInstanceList> InstList() noexcept = 0;
};

/// Adds the default item, and gives its list for the caller to fill.
inline ComPtr<IInstanceList> AddDefaultItem(hv::transportData::ITransportDataCollImpl& collection)
{
    return static_cast<ITransportDataDefaultImpl&>(*collection.Add(hv::transportData::kDefaultDataType, {})).InstList();
}
