/*
 * Plays the implementation side of the object model, so that wrappers can be tested against chosen
 * failures. Element and Collection both inherit Script, whose fields a test sets before a call and
 * which are read anew on each one. Nearly all operations just return the scripted result;
 * SetStartValue and RemoveAll may throw instead. A Collection owns one Element and hands it out
 * for every index or name, so a test can script an item through the same object that the wrappers
 * receive.
 */
#pragma once

// Implementation objects that answer every operation with the result that a test gives them.

#include "base/com/RefCounted.h"
#include "base/hv/orv/ErrorCode.h"

#include <runtime/Channels.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace scripted
{

using namespace hv::orv;
using namespace hv::orv::easyImpl;

/// What a scripted object does when it is called. It writes no results.
struct Script
{
    // Stays in force until a test changes it, also for wrappers that were built earlier.
    HRESULT result = S_OK;
    /// Thrown by the two operations that report failures in that way.
    std::optional<com::cErrCode> thrown;

    // A code in `thrown` wins over `result` and is thrown again on each call until it is reset.
    // What flies is the bare cErrCode, so a handler has to catch that type.
    HRESULT ThrowOrAnswer() const { return thrown ? throw *thrown : result; }
};

/// Any element, and a store as well. As a channel it is of the type `eR64`.
class Element final : public RefCounted<IRootImpl, IChannelGroupImpl, IImplicitChannelImpl, ISimplifiedStoreImpl>,
                      public Script
{
public:
    /// The interfaces that it admits to, and the kind that it claims.
    std::vector<IID> interfaces = {__uuidof(IORVElementImpl)};
    // IsKindOf answers yes only for a type equal to this.
    String kind;

    // Picks one of the several interface bases, for callers that need a single, unambiguous
    // pointer to the object.
    IChannelImpl* AsChannel() noexcept { return this; }

    // The list alone decides: an interface that the class implements is still refused while its
    // IID is missing. That way one object can pass for different kinds of element.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        *object = nullptr;
        if (std::ranges::find(interfaces, iid) == interfaces.end())
            return E_NOINTERFACE;
        // Each interface base has its own place in the object, and the void pointer forgets the
        // type, so the cast must match the IID. The element and implicit channel interfaces are
        // served by the channel pointer.
        if (iid == __uuidof(IRootImpl))
            *object = static_cast<IRootImpl*>(this);
        else if (iid == __uuidof(IChannelGroupImpl))
            *object = static_cast<IChannelGroupImpl*>(this);
        else
            *object = AsChannel();
        // The reference belongs to the caller. A refusal returns earlier and takes none.
        AddRef();
        return S_OK;
    }

    // The answer is written even when the scripted result is a failure.
    HRESULT IsKindOf(const String& type, long* answer) noexcept override
    {
        *answer = type == kind;
        return result;
    }

    // Writes the type whatever the result is; messages that name eR64 depend on it.
    HRESULT GetDataType(long* type) noexcept override
    {
        *type = eR64;
        return result;
    }

    HRESULT GetName(String&) noexcept override { return result; }
    HRESULT SetName(const String&) noexcept override { return result; }
    HRESULT GetProperties(IPropertyCollectionImpl**) noexcept override { return result; }
    HRESULT GetType(String&) noexcept override { return result; }
    HRESULT GetInstance(IUnknown**) noexcept override { return result; }
    HRESULT GetChildren(IORVElementsImpl**) noexcept override { return result; }
    HRESULT GetPath(String&) noexcept override { return result; }
    HRESULT GetTransportDataCollection(hv::transportData::ITransportDataCollImpl**) noexcept override { return result; }
    HRESULT GetPluginName(String&) noexcept override { return result; }
    HRESULT GetChannelGroups(IChannelGroupCollectionImpl**) noexcept override { return result; }
    HRESULT GetRoot(IRootImpl**) noexcept override { return result; }
    HRESULT GetChannels(IChannelCollectionImpl**) noexcept override { return result; }
    HRESULT GetChannelGroup(IChannelGroupImpl**) noexcept override { return result; }
    HRESULT SetValue(long, const VARIANT&) noexcept override { return result; }
    HRESULT GetValue(long, VARIANT*) noexcept override { return result; }
    HRESULT GetSize(long*) noexcept override { return result; }
    HRESULT SetReservedSize(long) noexcept override { return result; }
    HRESULT GetReservedSize(long*) noexcept override { return result; }
    HRESULT GetIncrement(VARIANT*) noexcept override { return result; }
    HRESULT SetIncrement(const VARIANT&) noexcept override { return result; }
    HRESULT GetStartValue(VARIANT*) noexcept override { return result; }
    // Not noexcept, unlike its neighbours: an exception leaving a noexcept function would end the
    // program.
    HRESULT SetStartValue(const VARIANT&) override { return ThrowOrAnswer(); }
};

/// Any of the three collections. Whatever is asked for, its item is `element`.
class Collection final : public RefCounted<IORVElementsImpl, IChannelGroupCollectionImpl, IChannelCollectionImpl>,
                         public Script
{
public:
    // Created with the collection and never replaced here, so repeated calls of Item yield the
    // same object.
    ComPtr<Element> element = MakeObject<Element>();
    // Holds a reference to the channel added last, so a test can still compare it after the call.
    ComPtr<IUnknown> addedChannel;

    // The element interface is reached by way of the channel base, since the object has several
    // bases to choose from.
    HRESULT Item(const long&, IORVElementImpl** item) noexcept override { return Give<IChannelImpl>(item); }
    HRESULT Item(const long&, IChannelImpl** item) noexcept override { return Give<IChannelImpl>(item); }
    HRESULT Item(const long&, IChannelGroupImpl** item) noexcept override { return Give<IChannelGroupImpl>(item); }
    // Name and index play no part; the type of `item` selects the overload that does the work.
    HRESULT Item(const String&, IChannelImpl** item) noexcept override { return Item(0, item); }
    HRESULT Item(const String&, IChannelGroupImpl** item) noexcept override { return Item(0, item); }

    HRESULT AddDirectAccessChannel(IUnknown* channel) noexcept override
    {
        // Recorded before the result is returned, so a scripted failure leaves its trace here as
        // well.
        addedChannel = channel;
        return result;
    }

    HRESULT Count(long*) noexcept override { return result; }
    HRESULT GetIterator(com::tIIteratorImpl<IORVElementImpl>**) noexcept override { return result; }
    HRESULT GetIterator(com::tIIteratorImpl<IChannelGroupImpl>**) noexcept override { return result; }
    HRESULT GetIterator(com::tIIteratorImpl<IChannelImpl>**) noexcept override { return result; }
    HRESULT GetTransportDataCollection(hv::transportData::ITransportDataCollImpl**) noexcept override { return result; }
    HRESULT GetMaxCount(long*) noexcept override { return result; }
    HRESULT SetMaxCount(long) noexcept override { return result; }
    HRESULT IsIncomplete(long*) noexcept override { return result; }
    HRESULT Sort(long) noexcept override { return result; }
    HRESULT SortByPath(const String&, long) noexcept override { return result; }
    HRESULT Remove(const long&) noexcept override { return result; }
    HRESULT Remove(const String&) noexcept override { return result; }
    // May throw, so it cannot be noexcept either.
    HRESULT RemoveAll() override { return ThrowOrAnswer(); }
    HRESULT Swap(const long&, const long&) noexcept override { return result; }
    HRESULT Exists(const String&, long*) noexcept override { return result; }
    HRESULT Add(const String&, IChannelGroupImpl**) noexcept override { return result; }
    HRESULT Add(const String&, long, IChannelImpl**) noexcept override { return result; }
    HRESULT AddImplicitChannel(const String&, const VARIANT&, const VARIANT&, long, long,
                               IImplicitChannelImpl**) noexcept override
    {
        return result;
    }

private:
    // `Through` names the base by which the element is reached; its pointer then converts to the
    // type that the caller asked for.
    template <class Through, class Result>
    HRESULT Give(Result** item) noexcept
    {
        // With S_OK the caller receives the element and owns one more reference to it. With E_FAIL
        // `item` keeps its old value and just the status is returned.
        if (SUCCEEDED(result))
            *item = ComPtr<Through>(element).detach();
        return result;
    }
};

} // namespace scripted
