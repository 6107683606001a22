#pragma once

// The channel model: a root holds channel groups, a group holds channels. A name that a sibling has already is given a
// suffix, "_1" and so on. Changes go to the store's data cache, not to its file. An element that has been removed
// answers E_HANDLE.

#include <runtime/Elements.h>

struct IImplicitChannelImpl;
struct IRootImpl;

namespace hv::orv::easyImpl
{

// The kinds that `IsKindOf` answers; an element is of exactly one.
constexpr wchar_t kRootKind[] = L"kdx_root";
constexpr wchar_t kChannelGroupKind[] = L"kdx_channelgroup";
constexpr wchar_t kChannelKind[] = L"kdx_channel";
constexpr wchar_t kImplicitChannelKind[] = L"implicit kdx_channel";
constexpr wchar_t kDirectAccessChannelKind[] = L"directaccess kdx_channel";

struct IChannelCollectionImpl;

struct IChannelGroupImpl : IORVElementImpl
{
    virtual HRESULT GetRoot(IRootImpl** root) noexcept = 0;
    virtual HRESULT GetChannels(IChannelCollectionImpl** channels) noexcept = 0;
};

/// Values are counted from 0. Only plain channels answer this interface's identifier.
struct IChannelImpl : IORVElementImpl
{
    virtual HRESULT GetChannelGroup(IChannelGroupImpl** group) noexcept = 0;
    /// Writing just behind the last value, or within the reserved size, makes the channel longer.
    virtual HRESULT SetValue(long index, const VARIANT& value) noexcept = 0;
    virtual HRESULT GetValue(long index, VARIANT* value) noexcept = 0;
    virtual HRESULT GetSize(long* size) noexcept = 0;
    /// Not less than the size.
    virtual HRESULT SetReservedSize(long size) noexcept = 0;
    virtual HRESULT GetReservedSize(long* size) noexcept = 0;
    /// A `DataType`.
    virtual HRESULT GetDataType(long* type) noexcept = 0;
};

struct IChannelGroupCollectionImpl : com::tINamedCollectionImpl<IChannelGroupImpl>
{
    virtual HRESULT Add(const String& name, IChannelGroupImpl** group) noexcept = 0;
};

struct IChannelCollectionImpl : com::tINamedCollectionImpl<IChannelImpl>
{
    /// E_INVALIDARG for a type that no channel can have.
    virtual HRESULT Add(const String& name, long dataType, IChannelImpl** channel) noexcept = 0;
    /// DISP_E_TYPEMISMATCH unless the object is a direct-access channel of this runtime, which has none.
    virtual HRESULT AddDirectAccessChannel(IUnknown* channel) noexcept = 0;
    /// DISP_E_TYPEMISMATCH unless the type is a number type that holds both values; E_INVALIDARG for a negative size.
    virtual HRESULT AddImplicitChannel(const String& name, const VARIANT& startValue, const VARIANT& increment,
                                       long dataType, long size, IImplicitChannelImpl** channel) noexcept = 0;
};

} // namespace hv::orv::easyImpl

struct IRootImpl : IORVElementImpl
{
    virtual HRESULT GetChannelGroups(hv::orv::easyImpl::IChannelGroupCollectionImpl** groups) noexcept = 0;
};

/// A channel whose values follow from a start value and an increment.
struct IImplicitChannelImpl : hv::orv::easyImpl::IChannelImpl
{
    /// An implicit channel stores no values, so its reserved size is its size.
    HRESULT SetSize(long size) noexcept { return SetReservedSize(size); }

    virtual HRESULT GetIncrement(VARIANT* value) noexcept = 0;
    virtual HRESULT SetIncrement(const VARIANT& value) noexcept = 0;
    virtual HRESULT GetStartValue(VARIANT* value) noexcept = 0;
    /// Reports a failure only by throwing `eErrTypeMismatch` or `eErrOutOfMemory`.
    virtual HRESULT SetStartValue(const VARIANT& value) = 0;
};

__CRT_UUID_DECL(IRootImpl, 0x840759cd, 0x373d, 0x456c, 0xbe, 0x15, 0x96, 0x3f, 0x01, 0x96, 0x43, 0x43)
__CRT_UUID_DECL(IImplicitChannelImpl, 0xeeedd97a, 0x33cb, 0x493c, 0x95, 0x69, 0xfe, 0x66, 0x52, 0x67, 0x03, 0x79)
__CRT_UUID_DECL(hv::orv::easyImpl::IChannelGroupImpl, 0x105c5dfe, 0x4601, 0x4bf8, 0xa6, 0xda, 0x40, 0x4f, 0x4e, 0x43,
                0x3e, 0x0a)
__CRT_UUID_DECL(hv::orv::easyImpl::IChannelImpl, 0x7c2fcd87, 0x2a69, 0x479b, 0xb2, 0xab, 0x23, 0x05, 0xa1, 0xc9, 0x2d,
                0x67)
__CRT_UUID_DECL(hv::orv::easyImpl::IChannelGroupCollectionImpl, 0xc3397d63, 0x76dc, 0x458c, 0xb3, 0x7f, 0xd0, 0xe5,
                0xbd, 0xa4, 0xb2, 0xdd)
__CRT_UUID_DECL(hv::orv::easyImpl::IChannelCollectionImpl, 0x17cf925a, 0xf636, 0x496b, 0x8b, 0xcb, 0x6e, 0x86, 0x7c,
                0x5c, 0x8e, 0xaa)
