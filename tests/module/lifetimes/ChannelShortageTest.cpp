// A channel that runs out of memory while it grows keeps what it had.

#include "Shortage.h"
#include "support/LateBound.h"
#include "support/Stores.h"

#include <gtest/gtest.h>

namespace
{

constexpr long kFirstSize = 3;
constexpr long kWrittenNumber = 40;

/// A new channel of numbers in a new group of the sample store, with three values and room for fifty.
DispatchDriver NewChannel()
{
    CLSID model{};
    EXPECT_EQ(CLSIDFromProgID(L"PORV.DataModel.1", &model), S_OK);
    ComPtr<IDispatch> models;
    EXPECT_EQ(CoCreateInstance(model, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, models.put_void()), S_OK);

    const DispatchDriver store(DispatchDriver(models).Call(L"OpenSimplifiedStore", OpenSampleStore()).ToObject());
    const DispatchDriver root(DispatchDriver(store.Get(L"Children").ToObject()).Call(L"Item", 1).ToObject());
    const DispatchDriver groups(root.Get(L"ChannelGroups").ToObject());
    const DispatchDriver group(groups.Call(L"Add", L"Short").ToObject());
    const DispatchDriver channel(
        DispatchDriver(group.Get(L"Channels").ToObject()).Call(L"Add", L"Force", 10).ToObject());
    for (long number = 1; number <= kFirstSize; ++number)
        EXPECT_TRUE(Succeeded(channel.Put(L"Values", number, number * 10)));
    EXPECT_TRUE(Succeeded(channel.Put(L"ReservedSize", 50)));
    return channel;
}

std::wstring Values(const DispatchDriver& channel)
{
    std::wstring values = std::to_wstring(channel.Get(L"Size").ToLong()) + L":";
    for (long number = 1; number <= kFirstSize; ++number)
        values += L" " + std::to_wstring(channel.Get(L"Values", number).ToLong());
    return values;
}

TEST(ChannelShortage, AWriteThatFailsForWantOfMemoryAddsNoValue)
{
    Shortage shortage;
    long refused = 0;
    for (long number = 1;; ++number)
    {
        SCOPED_TRACE(testing::Message() << "allocation " << number);
        const DispatchDriver channel = NewChannel();
        shortage.Begin(number, Shortage::Kind::Passing);
        const DispatchResult written = channel.Put(L"Values", kWrittenNumber, 1);
        shortage.End();

        if (written.Succeeded())
            EXPECT_EQ(channel.Get(L"Size").ToLong(), kWrittenNumber);
        else
        {
            ++refused;
            EXPECT_EQ(Values(channel), L"3: 10 20 30");
        }
        if (!shortage.HasStruck())
            break;
    }
    // The write must have needed memory more than once, or the test has shown nothing.
    EXPECT_GT(refused, 1);
}

} // namespace
