// A host releases what it holds in whatever order suits it, and has COM unload the servers that it can in between.

#include "Roads.h"
#include "support/Pump.h"

#include <gtest/gtest.h>
#include <porvctl.h>

#include <numeric>
#include <random>

namespace
{

/// Those that lead to other objects, and some that read an object's data.
constexpr const wchar_t* kProperties[] = {L"BrowseTree",      L"AttributeList", L"SelectedElements",
                                          L"MarkedElements",  L"Store",         L"Instance",
                                          L"Element",         L"Elements",      L"FocusedElement",
                                          L"InstList",        L"DataObject",    L"Font",
                                          L"Count",           L"Name",          L"Value",
                                          L"Caption",         L"RootName",      L"Parameters",
                                          L"StoreDefinition", L"UserSettings"};

/// Reads those that the object has, and gives the objects among the values.
std::vector<ComPtr<IUnknown>> ReadProperties(IUnknown* object)
{
    std::vector<ComPtr<IUnknown>> objects;
    const DispatchDriver driver(object);
    const auto keep = [&](const DispatchResult& result) {
        if ((result.value.vt == VT_DISPATCH || result.value.vt == VT_UNKNOWN) && result.value.punkVal)
            objects.push_back(Query<IUnknown>(result.value.punkVal));
    };
    for (const wchar_t* name : kProperties)
        keep(driver.Get(name));
    keep(driver.Get(DISPID_NEWENUM));
    keep(driver.Call(L"Item", 1));
    return objects;
}

template <class Source, class Result, class... Arguments>
void Ask(IUnknown* object, std::vector<ComPtr<IUnknown>>& answers, auto method, Arguments... arguments)
{
    ComPtr<Result> answer;
    if (const auto source = Query<Source>(object);
        source && SUCCEEDED((*source.*method)(arguments..., answer.put())) && answer)
        answers.push_back(Query<IUnknown>(answer));
}

/// Uses an object of any kind, and gives those that it hands out.
std::vector<ComPtr<IUnknown>> Use(IUnknown* object)
{
    std::vector<ComPtr<IUnknown>> answers = ReadProperties(object);
    Ask<IORVElement, IProperties>(object, answers, &IORVElement::get_Properties);
    Ask<IORVElements, ITransportDataCollection>(object, answers, &IORVElements::get_TransportDataCollection);
    Ask<IDataObject, IEnumFORMATETC>(object, answers, &IDataObject::EnumFormatEtc, DATADIR_GET);
    Ask<IOleObject, IEnumOLEVERB>(object, answers, &IOleObject::EnumVerbs);
    Ask<IConnectionPointContainer, IEnumConnectionPoints>(object, answers,
                                                          &IConnectionPointContainer::EnumConnectionPoints);
    Ask<IConnectionPoint, IEnumConnections>(object, answers, &IConnectionPoint::EnumConnections);
    Ask<IConnectionPoint, IConnectionPointContainer>(object, answers, &IConnectionPoint::GetConnectionPointContainer);

    if (const auto points = Query<IEnumConnectionPoints>(object))
    {
        points->Reset();
        if (ComPtr<IConnectionPoint> point; points->Next(1, point.put(), nullptr) == S_OK)
            answers.push_back(Query<IUnknown>(point));
    }
    if (const auto items = Query<IEnumVARIANT>(object))
    {
        items->Reset();
        if (Variant item; items->Next(1, item.put(), nullptr) == S_OK && item.vt == VT_DISPATCH)
            answers.push_back(Query<IUnknown>(item.pdispVal));
    }
    return answers;
}

/// A control in its container, and all that a host can reach from it. The container is one of the things to let go of.
class Holdings
{
public:
    Holdings(const Stage& stage, const Road& road) : m_host(stage.Embed(road.progId))
    {
        EventConnection events;
        std::vector<ComPtr<IUnknown>> passed;
        events.Connect(m_host->GetControlUnknown().get(), [&](DISPID, const DispatchArguments& arguments) {
            for (unsigned index = 0; index < arguments.GetCount(); ++index)
                passed.push_back(arguments.ToObject(index));
        });
        EXPECT_EQ(road.travel(stage, *m_host), road.outcome);
        events.Disconnect();

        passed.push_back(m_host->GetControlUnknown());
        for (const ComPtr<IUnknown>& object : passed)
            Reach(Query<IUnknown>(object), kDeepest);
    }

    std::size_t Count() const { return m_objects.size() + 1; }

    void Release(std::size_t index)
    {
        if (index < m_objects.size())
            m_objects[index].reset();
        else
            m_host.reset();

        PumpMessages();
        UnloadUnusedServers();
        for (const ComPtr<IUnknown>& object : m_objects)
            Use(object.get());
    }

private:
    static constexpr int kDeepest = 4;

    /// Two objects of each class are enough; a class is known by its table of virtual functions.
    void Reach(const ComPtr<IUnknown>& object, int depth)
    {
        const auto classOf = [](const ComPtr<IUnknown>& known) { return *reinterpret_cast<void**>(known.get()); };
        if (!object || std::ranges::count(m_objects, object) > 0 ||
            std::ranges::count(m_objects, classOf(object), classOf) == 2)
            return;
        m_objects.push_back(object);
        if (depth == 0)
            return;
        for (const ComPtr<IUnknown>& next : Use(object.get()))
            Reach(next, depth - 1);
    }

    std::unique_ptr<CControlHost> m_host;
    std::vector<ComPtr<IUnknown>> m_objects;
};

/// Each object is the last to go once, after the others have gone in a random order.
void ExpectAnyOrder(const Road& road, std::size_t leastCount)
{
    const Stage stage;
    std::mt19937 random;
    for (std::size_t last = 0, count = 1; last < count; ++last)
    {
        SCOPED_TRACE(last);
        Holdings holdings(stage, road);
        count = holdings.Count();
        ASSERT_GE(count, leastCount);
        EXPECT_FALSE(CanUnloadServers());

        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::swap(order[last], order.back());
        std::shuffle(order.begin(), order.end() - 1, random);
        for (const std::size_t index : order)
            holdings.Release(index);

        EXPECT_FALSE(GetModuleHandleW(L"porvctl.ocx"));
        EXPECT_TRUE(CanUnloadServers());
    }
}

TEST(BrowserReleaseOrder, IsFree)
{
    ExpectAnyOrder(kBrowserRoad, 25);
}

TEST(ListReleaseOrder, IsFreeForAPropertyList)
{
    ExpectAnyOrder(kPropertyListRoad, 10);
}

TEST(ListReleaseOrder, IsFreeForAnImportletManager)
{
    ExpectAnyOrder(kImportletRoad, 10);
}

TEST(ListReleaseOrder, IsFreeForADataStoreBrowser)
{
    ExpectAnyOrder(kDataStoreRoad, 10);
}

} // namespace
