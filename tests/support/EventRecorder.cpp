#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

EventRecorder::EventRecorder(IUnknown* source)
{
    EXPECT_TRUE(m_connection.Connect(source, std::bind_front(&EventRecorder::Record, this)))
        << "no events to listen to";
}

std::vector<EventRecorder::Event> EventRecorder::Of(DISPID id) const
{
    std::vector<Event> events;
    std::ranges::copy_if(m_events, std::back_inserter(events), [&](const Event& event) { return event.id == id; });
    return events;
}

std::vector<DISPID> EventRecorder::Ids() const
{
    std::vector<DISPID> ids(m_events.size());
    std::ranges::transform(m_events, ids.begin(), &Event::id);
    return ids;
}

void EventRecorder::Record(DISPID id, const DispatchArguments& arguments)
{
    Event event{id, std::vector<Variant>(arguments.GetCount())};
    for (unsigned i = 0; i < arguments.GetCount(); ++i)
        VariantCopyInd(&event.arguments[i], const_cast<VARIANT*>(&arguments[i]));
    m_events.push_back(std::move(event));

    if (const auto found = m_handlers.find(id); found != m_handlers.end())
    {
        const Handler handler = found->second;
        EXPECT_NO_THROW(handler(arguments));
    }
}
