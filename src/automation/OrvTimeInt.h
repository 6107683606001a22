/*
 * Declares an automation object that holds a time of its own and lets the module get at that time
 * directly. Scripts use the dual interface, whose field accessors go through Read and Write to
 * m_time. The module asks for IOrvTimeIntern instead and is given the inner object m_intern, which
 * points back to its owner. Both sides thus see the same time and share one reference count.
 */
#pragma once

#include "automation/InterfaceHook.h"
#include "base/datacache/TimeStamp.h"

#include <porvctl.h>

/// How the module reads the time out of a time object that it is handed.
struct IOrvTimeIntern : IUnknown
{
    /// Valid while the caller holds the object.
    virtual const TimeStamp* STDMETHODCALLTYPE GetTime() noexcept = 0;
};
// Sets the id that __uuidof yields for the interface, by which FindInterface recognises a request
// for it.
__CRT_UUID_DECL(IOrvTimeIntern, 0x6c1f0a52, 0x93d7, 0x4be8, 0xa1, 0x0c, 0x5e, 0x27, 0xd4, 0x8b, 0x36, 0xf9)

/// The automation object of a time. It has its own copy: writing to it changes nothing else.
class COrvTimeInt final : public CORVHiddenInterfaceHook<CCmdTarget, IOrvTimeDisp, IOrvTimeIntern>
{
public:
    explicit COrvTimeInt(const TimeStamp& time) noexcept : m_time(time) {}

    // The accessors from here to the nanosecond differ in nothing but the member of Parts that
    // they name; checks belong in Read and Write, where they hold for all of them.
    HRESULT STDMETHODCALLTYPE get_Year(short* value) noexcept override { return Read(&Parts::year, value); }
    HRESULT STDMETHODCALLTYPE put_Year(short value) noexcept override { return Write(&Parts::year, value); }
    HRESULT STDMETHODCALLTYPE get_Month(short* value) noexcept override { return Read(&Parts::month, value); }
    HRESULT STDMETHODCALLTYPE put_Month(short value) noexcept override { return Write(&Parts::month, value); }
    HRESULT STDMETHODCALLTYPE get_Day(short* value) noexcept override { return Read(&Parts::day, value); }
    HRESULT STDMETHODCALLTYPE put_Day(short value) noexcept override { return Write(&Parts::day, value); }
    HRESULT STDMETHODCALLTYPE get_Hour(short* value) noexcept override { return Read(&Parts::hour, value); }
    HRESULT STDMETHODCALLTYPE put_Hour(short value) noexcept override { return Write(&Parts::hour, value); }
    HRESULT STDMETHODCALLTYPE get_Minute(short* value) noexcept override { return Read(&Parts::minute, value); }
    HRESULT STDMETHODCALLTYPE put_Minute(short value) noexcept override { return Write(&Parts::minute, value); }
    HRESULT STDMETHODCALLTYPE get_Second(short* value) noexcept override { return Read(&Parts::second, value); }
    HRESULT STDMETHODCALLTYPE put_Second(short value) noexcept override { return Write(&Parts::second, value); }
    HRESULT STDMETHODCALLTYPE get_Millisecond(short* value) noexcept override
    {
        return Read(&Parts::millisecond, value);
    }
    HRESULT STDMETHODCALLTYPE put_Millisecond(short value) noexcept override
    {
        return Write(&Parts::millisecond, value);
    }
    HRESULT STDMETHODCALLTYPE get_Microsecond(short* value) noexcept override
    {
        return Read(&Parts::microsecond, value);
    }
    HRESULT STDMETHODCALLTYPE put_Microsecond(short value) noexcept override
    {
        return Write(&Parts::microsecond, value);
    }
    HRESULT STDMETHODCALLTYPE get_Nanosecond(short* value) noexcept override { return Read(&Parts::nanosecond, value); }
    HRESULT STDMETHODCALLTYPE put_Nanosecond(short value) noexcept override { return Write(&Parts::nanosecond, value); }
    // The date covers the whole time at once, so it bypasses Read and Write and uses the
    // conversions of TimeStamp.
    HRESULT STDMETHODCALLTYPE get_VariantDate(DATE* date) noexcept override;
    HRESULT STDMETHODCALLTYPE put_VariantDate(DATE date) noexcept override;

    // Returns the inner object because this class does not itself derive from IOrvTimeIntern. The
    // pointer carries no new reference.
    IOrvTimeIntern* GetImpl() noexcept override { return &m_intern; }
    const DispatchTable& GetDispatchTable() const override;

private:
    using Parts = TimeStamp::Components;

    // A part of its owner, never a separate COM object: it has no count of its own and lives
    // exactly as long as the owner does.
    class XOrvTimeIntern final : public IOrvTimeIntern
    {
    public:
        explicit XOrvTimeIntern(COrvTimeInt& owner) noexcept : m_owner(owner) {}

        // Forwarded so that a caller can get from the hidden interface back to the automation
        // interfaces, as the identity rules of COM require.
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
        {
            return m_owner.QueryInterface(iid, object);
        }

        // Counting on the owner keeps m_time alive for as long as somebody holds the hidden
        // interface.
        ULONG STDMETHODCALLTYPE AddRef() noexcept override { return m_owner.AddRef(); }
        ULONG STDMETHODCALLTYPE Release() noexcept override { return m_owner.Release(); }
        const TimeStamp* STDMETHODCALLTYPE GetTime() noexcept override { return &m_owner.m_time; }

    private:
        COrvTimeInt& m_owner;
    };

    HRESULT Read(short Parts::*field, short* value) const noexcept;
    // Refuses a negative value with E_INVALIDARG, except for the year, and then leaves the time as
    // it was.
    HRESULT Write(short Parts::*field, short value) noexcept;

    TimeStamp m_time;
    // Keeps a reference to this object, so it must stay a member and not be handed to another
    // owner.
    XOrvTimeIntern m_intern{*this};
};

// The new object starts with a copy of the time; the caller owns the reference that it gets in
// result.
HRESULT CreateTimeObject(const TimeStamp& time, IDispatch** result) noexcept;

/// E_INVALIDARG when any field but the year is negative.
HRESULT CreateTime(long year, short month, short day, short hour, short minute, short second, short millisecond,
                   short microsecond, short nanosecond, IDispatch** result) noexcept;

/// Throws `eErrTypeMismatch` for anything but one of our time objects.
TimeStamp GetTimeFromObject(IUnknown* object);
