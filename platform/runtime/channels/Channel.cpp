/*
 * Presents a data cache instance as a channel, in one of two forms. A plain channel stores its
 * values in a list attribute, while an implicit one stores start, increment and size and computes
 * each value when asked. The `Make` functions give an instance the attributes of one form, and
 * `CreateChannel` later picks the matching class from them. Channel objects read the instance anew
 * on each call, and their changes to values go through the model's `Edit`. Indexes count from 0
 * here but from 1 in the cache.
 */
#include "channels/Channel.h"

#include "base/hv/orv/ErrorCode.h"
#include "channels/ChannelGroup.h"

#include <algorithm>

using namespace DataCache;
using namespace hv::orv;
using namespace hv::orv::easyImpl;

namespace orvcore
{

namespace
{

// A channel's own attributes.
constexpr wchar_t kValues[] = L"__values";
// Its presence marks an instance as an implicit channel, and its type is the channel's data type.
constexpr wchar_t kStart[] = L"__start";
constexpr wchar_t kIncrement[] = L"__increment";
constexpr wchar_t kSize[] = L"__size";

// An attribute that does not exist yields `eNoTypeDa`, so callers need no null check of their own.
cValTypDa TypeOf(const ToInstDa& channel, const wchar_t* attribute) noexcept
{
    const AttributeDa* definition = channel.GetAttribute(attribute);
    return definition ? definition->type : eNoTypeDa;
}

void RequireArgument(bool valid)
{
    if (!valid)
        ThrowHResult(E_INVALIDARG);
}

/// Sets the start value or the increment, neither of which may be missing.
void SetParameter(ToInstDa& channel, const wchar_t* attribute, const VARIANT& value)
{
    // Looks through a by-reference variant first, so that a reference to null is refused like null
    // itself.
    if (Dereference(value).vt == VT_NULL)
        ThrowHResult(DISP_E_TYPEMISMATCH);
    // Converts to the type the attribute already has, so the attribute must have been added before
    // this call.
    Check(channel.SetValues(attribute, Scalar(value, TypeOf(channel, attribute))));
}

void SetImplicitSize(ToInstDa& channel, long size)
{
    RequireArgument(size >= 0);
    Check(channel.SetValues(kSize, static_cast<std::int32_t>(size)));
}

// Holds what both forms share. Size and data type come from two virtual functions, because each
// form derives them from different attributes.
template <class Interface>
class Channel : public Element<Interface>
{
public:
    HRESULT GetChannelGroup(IChannelGroupImpl** group) noexcept final
    {
        // A group is required here, whereas `FindParent` below answers a missing one with null.
        return ReturnObject(group, [&] { return MakeObject<ChannelGroup>(this->Owner(), RequireLive(FindGroup())); });
    }

    HRESULT GetSize(long* size) noexcept final
    {
        return ReturnValue(size, [&] { return Size(); });
    }

    HRESULT GetDataType(long* type) noexcept final
    {
        return ReturnValue(type, [&] { return ToDataType(ValueType()); });
    }

protected:
    Channel(Store& store, ToInstDa& instance, const wchar_t* kind)
        : Element<Interface>(store, &instance, kind, &kChannelRelation)
    {
    }

    virtual long Size() const = 0;
    virtual cValTypDa ValueType() const = 0;

private:
    ToInstDa* FindGroup() const { return ChannelModel::FindParent(this->Data(), kChannelRelation); }

    ComPtr<IORVElementImpl> FindParent() final
    {
        ToInstDa* group = FindGroup();
        return group ? MakeObject<ChannelGroup>(this->Owner(), *group) : nullptr;
    }
};

class PlainChannel final : public Channel<IChannelImpl>
{
public:
    PlainChannel(Store& store, ToInstDa& instance) : Channel(store, instance, kChannelKind) {}

    HRESULT SetValue(long index, const VARIANT& value) noexcept override
    {
        return GuardHResult([&] {
            const long size = Size();
            // An index may overwrite, append, or land anywhere inside the reservation. With 3
            // values and 5 reserved, 0 to 4 pass and 5 fails; with nothing reserved beyond the 3,
            // index 3 still appends but 4 fails.
            RequireArgument(index >= 0 && (index <= size || index < ReservedSize()));
            // Converted before the edit begins, so a value that does not fit the type fails
            // without touching the channel.
            const Scalar converted(value, ValueType());
            // The values up to the new one are written at once, so that a write that fails adds none of them.
            Model().Edit([&] {
                // Below the size, one value is overwritten. Otherwise the gap is filled first:
                // writing index 4 to a channel of 3 values adds 4 - 3 = 1 filler and then the
                // value, which makes 5.
                if (index < size)
                    Check(Data().SetVal(kValues, converted, index + 1));
                else
                    Scalar::Filler(ValueType()).AppendAfterCopies(Data(), kValues, index - size, converted);
            });
        });
    }

    HRESULT GetValue(long index, VARIANT* value) noexcept override
    {
        return ReturnVariant(value, [&] {
            RequireArgument(index >= 0 && index < Size());
            return ReadVariant(Data(), kValues, index + 1);
        });
    }

    HRESULT SetReservedSize(long size) noexcept override
    {
        return GuardHResult([&] {
            // A reservation cannot cut off values that are already there.
            RequireArgument(size >= Size());
            // Room for all of them now: a reservation that the memory cannot hold is refused here, not at a later
            // write.
            Check(Data().Reserve(kValues, size));
            // Recorded only once the room has been obtained, so a failed call leaves the earlier
            // figure in force. The model keeps it by instance, which lets another channel object
            // for the same instance see it.
            Model().ReservedSize(Data()) = size;
        });
    }

    HRESULT GetReservedSize(long* size) noexcept override
    {
        return ReturnValue(size, [&] { return ReservedSize(); });
    }

private:
    long Size() const override { return Data().CountValues(kValues); }
    cValTypDa ValueType() const override { return TypeOf(Data(), kValues); }
    // Appending can carry the list past an older reservation, so the larger of the two counts.
    long ReservedSize() const { return std::max(Size(), Model().ReservedSize(Data())); }
};

class ImplicitChannel final : public Channel<IImplicitChannelImpl>
{
public:
    ImplicitChannel(Store& store, ToInstDa& instance) : Channel(store, instance, kImplicitChannelKind) {}

    // Values follow from start and increment, so a single one cannot be set.
    HRESULT SetValue(long, const VARIANT&) noexcept override { return E_ACCESSDENIED; }

    HRESULT GetValue(long index, VARIANT* value) noexcept override
    {
        return ReturnVariant(value, [&] {
            RequireArgument(index >= 0 && index < Size());
            // Computed in double whatever the channel's type: start 10 and increment 0.5 give 12
            // at index 4.
            return Variant(Number(kStart) + index * Number(kIncrement));
        });
    }

    HRESULT SetReservedSize(long size) noexcept override
    {
        // Sets the actual length, as there are no values to make room for. It may therefore shrink
        // the channel too, unlike the plain form.
        return GuardHResult([&] { Model().Edit([&] { SetImplicitSize(Data(), size); }); });
    }

    HRESULT GetReservedSize(long* size) noexcept override { return GetSize(size); }
    HRESULT GetIncrement(VARIANT* value) noexcept override { return Read(kIncrement, value); }
    HRESULT SetIncrement(const VARIANT& value) noexcept override { return Write(kIncrement, value); }
    HRESULT GetStartValue(VARIANT* value) noexcept override { return Read(kStart, value); }

    HRESULT SetStartValue(const VARIANT& value) override
    {
        // Reports failure by throwing, unlike the other setters here, so the result of the
        // non-throwing `Write` is translated into error codes. Results not named here become
        // `eErrNoData`.
        switch (Write(kStart, value))
        {
        case S_OK:
            return S_OK;
        case E_OUTOFMEMORY:
            throw com::eErrOutOfMemory;
        case DISP_E_TYPEMISMATCH:
            throw com::eErrTypeMismatch;
        default:
            throw com::eErrNoData;
        }
    }

private:
    // A size that is missing or negative counts as 0, which leaves no valid index.
    long Size() const override { return std::max(Data().GetVal<std::int32_t>(kSize).value_or(0), 0); }
    cValTypDa ValueType() const override { return TypeOf(Data(), kStart); }
    double Number(const wchar_t* attribute) const { return Data().GetVal<double>(attribute).value_or(0); }

    HRESULT Read(const wchar_t* attribute, VARIANT* value) noexcept
    {
        return ReturnVariant(value, [&] { return ReadVariant(Data(), attribute); });
    }

    HRESULT Write(const wchar_t* attribute, const VARIANT& value) noexcept
    {
        return GuardHResult([&] { Model().Edit([&] { SetParameter(Data(), attribute, value); }); });
    }
};

} // namespace

ComPtr<IChannelImpl> CreateChannel(Store& store, ToInstDa& instance)
{
    if (instance.GetAttribute(kStart))
        return MakeObject<ImplicitChannel>(store, instance);
    return MakeObject<PlainChannel>(store, instance);
}

void MakePlainChannel(ToInstDa& instance, long dataType)
{
    const cValTypDa type = ToChannelValueType(dataType);
    // Checked before the attribute is added, so an unsupported data type leaves the instance as it
    // was.
    RequireArgument(type != eNoTypeDa);
    Check(instance.AddOwnAttribute({kValues, type, eListDa}));
}

void MakeImplicitChannel(ToInstDa& instance, const VARIANT& startValue, const VARIANT& increment, long dataType,
                         long size)
{
    const cValTypDa type = ToChannelValueType(dataType);
    // Text and time are refused along with unknown types, since values are worked out as start
    // plus index times increment.
    if (type == eNoTypeDa || type == eStringDa || type == eTimeDa)
        ThrowHResult(DISP_E_TYPEMISMATCH);

    Check(instance.AddOwnAttribute({kStart, type}));
    Check(instance.AddOwnAttribute({kIncrement, type}));
    // The size is a 32-bit integer whatever the data type, which is how `Size` reads it back.
    Check(instance.AddOwnAttribute({kSize, eI32Da}));
    // The attributes have to exist by now, because `SetParameter` takes the target type from them.
    SetParameter(instance, kStart, startValue);
    SetParameter(instance, kIncrement, increment);
    SetImplicitSize(instance, size);
}

} // namespace orvcore
