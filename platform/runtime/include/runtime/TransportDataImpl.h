#pragma once

// What the transport collections of the runtime and of the module have in common.

#include "base/Guard.h"
#include "base/com/GlobalData.h"
#include "base/hv/orv/ErrorCode.h"

#include <runtime/CollectionImpl.h>
#include <runtime/Configuration.h>
#include <runtime/TransportData.h>

namespace hv::transportData
{

/// An item's name, and the items among which it is unique. A host may keep an item after it has left its collection;
/// it then has no siblings, and renaming it touches nothing else.
class ItemName
{
public:
    using Siblings = orv::com::NamedList<ComPtr<ITransportDataImpl>>;

    const String& GetName() const noexcept { return m_name; }
    void SetSiblings(Siblings* siblings) noexcept { m_siblings = siblings; }

protected:
    explicit ItemName(const String& name) : m_name(name) {}
    ~ItemName() = default;

    /// E_INVALIDARG when a sibling has the name. A name that differs only in case changes nothing.
    HRESULT Rename(const String& name)
    {
        if (name == m_name)
            return S_OK;
        if (m_siblings && m_siblings->Contains(name))
            return E_INVALIDARG;
        m_name = m_siblings ? m_siblings->Rename(m_name, name) : name;
        return S_OK;
    }

    /// The clipboard format that is registered under the name.
    CLIPFORMAT GetFormat() const noexcept { return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(m_name.c_str())); }

private:
    String m_name;
    Siblings* m_siblings = nullptr;
};

template <class Interface, long kind>
class CTransportDataCore : public RefCounted<Interface>, public ItemName
{
public:
    explicit CTransportDataCore(const String& identifier) : ItemName(identifier) {}

    HRESULT put_FormatIdentifier(const String& name) noexcept override
    {
        return GuardHResult([&] { return Rename(name); });
    }

    HRESULT get_FormatIdentifier(String& name) noexcept final
    {
        return GuardHResult([&] { name = GetName(); });
    }

    bool IsDataType(long type) noexcept final { return type == kind; }
};

class CTransportTextFormatCore final : public CTransportDataCore<ITransportTextFormatImpl, kTextDataType>
{
public:
    using CTransportDataCore::CTransportDataCore;

    HRESULT Render(IDataObject* dataObject) noexcept override
    {
        if (!dataObject)
            return E_POINTER;
        return SetGlobalText(*dataObject, GetName() == L"Text" ? CF_UNICODETEXT : GetFormat(), m_text, GMEM_FIXED);
    }

    void SetText(const String& text) override { m_text = text; }
    const String& GetText() const noexcept override { return m_text; }

private:
    String m_text;
};

/// Renders the persistent key of its instance list. Its name is fixed.
class CTransportDefaultFormatCore final : public CTransportDataCore<ITransportDataDefaultImpl, kDefaultDataType>
{
public:
    explicit CTransportDefaultFormatCore(ComPtr<IInstanceList> instances)
        : CTransportDataCore(kAddressBeamStreamFormat), m_instances(std::move(instances))
    {
    }

    HRESULT Render(IDataObject* dataObject) noexcept override
    {
        if (!dataObject)
            return E_POINTER;
        const auto node = Query<IConfigurationNode>(m_instances);
        if (!node)
            return E_NOINTERFACE;
        return GuardHResult(
            [&] { return SetGlobalText(*dataObject, GetFormat(), node->GetPersistentKey(), GMEM_MOVEABLE); });
    }

    HRESULT put_FormatIdentifier(const String&) noexcept override { return S_OK; }
    ComPtr<IInstanceList> InstList() noexcept override { return m_instances; }

private:
    ComPtr<IInstanceList> m_instances;
};

/// A collection that makes text items; a derived class adds its other kinds.
class TransportCollectionImpl : public orv::com::tNamedCollectionImpl<ITransportDataCollImpl>
{
public:
    ~TransportCollectionImpl() override
    {
        for (const auto& entry : Items())
            OnRemove(entry.value);
    }

    ComPtr<ITransportDataImpl> Add(long type, const String& identifier) final
    {
        const ComPtr<ITransportDataImpl> item = MakeItem(type, identifier);
        if (!item)
            return nullptr;
        if (!Items().Append(NameOf(item).GetName(), item))
            throw orv::com::eErrAccessDenied;
        NameOf(item).SetSiblings(&Items());
        return item;
    }

    bool IsEmpty() noexcept final { return Items().Count() == 0; }

    HRESULT DataObject(IDataObject** dataObject) noexcept final
    {
        return ReturnObject(dataObject, [&] { return RenderAll(); });
    }

protected:
    /// A `CTransportDataCore`, or null for a kind that this collection does not make.
    virtual ComPtr<ITransportDataImpl> MakeItem(long type, const String& identifier)
    {
        return type == kTextDataType ? MakeObject<CTransportTextFormatCore>(identifier) : nullptr;
    }

    /// An empty one that accepts `SetData`.
    virtual ComPtr<IDataObject> MakeDataObject() = 0;

private:
    static ItemName& NameOf(const ComPtr<ITransportDataImpl>& item) { return dynamic_cast<ItemName&>(*item); }

    void OnRemove(const ComPtr<ITransportDataImpl>& item) final { NameOf(item).SetSiblings(nullptr); }

    /// An item that fails is merely missing, unless no other could be rendered.
    ComPtr<IDataObject> RenderAll()
    {
        const ComPtr<IDataObject> dataObject = MakeDataObject();
        bool anyRendered = false;
        HRESULT failure = S_OK;
        for (const auto& entry : Items())
        {
            const HRESULT result = entry.value->Render(dataObject.get());
            anyRendered |= result == S_OK;
            if (FAILED(result))
                failure = result;
        }
        if (anyRendered)
            return dataObject;
        ThrowIfFailed(failure);
        return nullptr;
    }
};

} // namespace hv::transportData
