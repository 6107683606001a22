#pragma once

// The implementation objects behind the automation data model. Objects come with one reference. The `Reserved` members
// keep the others at their places in the virtual table.

#include <runtime/Collections.h>
#include <runtime/Properties.h>

namespace hv::transportData
{
struct ITransportDataCollImpl;
}

struct IORVElementsImpl;

struct IORVElementImpl : IUnknown
{
    virtual HRESULT GetName(String& name) noexcept = 0;
    virtual HRESULT SetName(const String& name) noexcept = 0;
    virtual HRESULT GetProperties(hv::orv::easyImpl::IPropertyCollectionImpl** properties) noexcept = 0;
    virtual HRESULT IsKindOf(const String& type, long* answer) noexcept = 0;
    virtual HRESULT GetType(String& type) noexcept = 0;
    /// The `IDataCacheInstance` behind the element; E_NOTIMPL for the root of a store without channel data.
    virtual HRESULT GetInstance(IUnknown** instance) noexcept = 0;
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual HRESULT GetChildren(IORVElementsImpl** children) noexcept = 0;
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual HRESULT GetPath(String& path) noexcept = 0;
    /// E_NOTIMPL for an element without an instance.
    virtual HRESULT GetTransportDataCollection(hv::transportData::ITransportDataCollImpl** data) noexcept = 0;
    virtual void Reserved16() {}
};
__CRT_UUID_DECL(IORVElementImpl, 0xbf1724c6, 0x69cd, 0x4b80, 0xab, 0xf2, 0x70, 0x2a, 0x0f, 0x2d, 0x28, 0x1a)

/// The children that an element had when they were asked for.
struct IORVElementsImpl : hv::orv::com::tIReadCollectionImpl<IORVElementImpl>
{
    virtual HRESULT GetTransportDataCollection(hv::transportData::ITransportDataCollImpl** data) noexcept = 0;
    /// The most items that the collection shows; 0, as at first, or less means all.
    virtual HRESULT GetMaxCount(long* count) noexcept = 0;
    virtual HRESULT SetMaxCount(long count) noexcept = 0;
    virtual HRESULT IsIncomplete(long* incomplete) noexcept = 0;
    /// By name.
    virtual HRESULT Sort(long descending) noexcept = 0;
    /// By the property that `path` names; elements without a value for it count as the least.
    virtual HRESULT SortByPath(const String& path, long descending) noexcept = 0;
};
__CRT_UUID_DECL(IORVElementsImpl, 0x2a3ffcf9, 0x3d53, 0x47ea, 0xb5, 0x05, 0x0d, 0xb6, 0x1b, 0x40, 0x61, 0xaa)

/// A store seen as root, channel groups and channels. Every store object answers it.
struct ISimplifiedStoreImpl : IUnknown
{
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual HRESULT GetPluginName(String& name) noexcept = 0;
    /// Holds the root.
    virtual HRESULT GetChildren(IORVElementsImpl** children) noexcept = 0;
};
__CRT_UUID_DECL(ISimplifiedStoreImpl, 0xd060f075, 0x3456, 0x4b91, 0xbf, 0xd2, 0x99, 0x6e, 0xd5, 0x66, 0x3e, 0xbc)
