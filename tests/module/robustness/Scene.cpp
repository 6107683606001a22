/*
 * Builds the COM objects that a robustness test exercises, several of them over one runtime store
 * that is parsed from the workshop text. Controls and their window hosts are recorded in the
 * scene, so that TakeAwayData can empty the store and close them while a caller still holds
 * references. The larger set-ups build on the smaller: properties come from a selection, and a
 * selection from a browser that shows the store. Follow and ReadEverything need no scene; they
 * walk from object to object by late-bound names.
 */
#include "module/robustness/Scene.h"

#include "automation/OrvTimeInt.h"
#include "module/robustness/Workshop.h"
#include "module/transfer/MenuPointsIntEx.h"
#include "module/transfer/TransportData.h"
#include "module/transfer/TransportDataCollIntEx.h"
#include "support/Input.h"
#include "support/Stores.h"

#include <datacache/Structure.h>
#include <porvctl.h>

#include <ranges>

namespace
{

ComPtr<IRuntimeStore> MakeWorkshop()
{
    const auto cache = MakeObject<ToStructureDa>();
    if (cache->LoadText(kWorkshopStore) != DataCache::eOkDa)
        throw std::runtime_error("The workshop cannot be loaded");
    return MakeStore(cache);
}

} // namespace

Scene::Scene(const String& browseFile) : m_browseFile(browseFile), m_store(MakeWorkshop()) {}

ComPtr<IUnknown> Scene::Control(const wchar_t* progId)
{
    // The caller gets its own reference, so it does not matter to it when the vector grows or is
    // emptied.
    return m_controls.emplace_back(NewControl(progId));
}

ComPtr<IUnknown> Scene::BrowserWithStore()
{
    const auto browser = Query<IORVTreeNodeBrowser>(Browser());
    if (browser->OpenStore(m_store.get(), Bstr(m_browseFile).get()) != S_OK)
        throw std::runtime_error("The workshop cannot be browsed");
    return browser;
}

ComPtr<IUnknown> Scene::SelectionInBrowser()
{
    const ComPtr<IUnknown> browser = BrowserWithStore();
    // A list leaves its elements where they are, so this reference stays good when more hosts are
    // added. The host also outlives the call, and with it the window of the returned control.
    const AtlHost& host = m_hosts.emplace_back(browser);
    DispatchDriver(browser).Put(L"UserSettings", L"<TNBUserSettings><BrowseTree><ScrollState format='ibx'>"
                                                 L"tree1#(root#(Test 1#(Measurement 1#)#)#)"
                                                 L"</ScrollState></BrowseTree></TNBUserSettings>");
    // The focus comes before the keys, because PressKey is not told which window they are for.
    SetFocus(host.ControlWindow());
    PressKey(VK_DOWN);
    PressKey(VK_SPACE);
    return browser;
}

ComPtr<IUnknown> Scene::PropertiesInBrowser()
{
    ComPtr<IProperties> properties;
    // Follow reads SelectedElements and then takes item 1 of it, so this throws when the keys have
    // selected nothing.
    ThrowIfFailed(
        Query<IORVElement>(Follow(SelectionInBrowser(), L"SelectedElements/1"))->get_Properties(properties.put()));
    return properties;
}

ComPtr<IUnknown> Scene::PropertyListWithInstance()
{
    const auto list = Query<IORVPropertyList>(PropertyList());
    ThrowIfFailed(list->put_Instance(InstanceObject(m_store, L"Measurement", 1).get()));
    return list;
}

ComPtr<IUnknown> Scene::DataModel()
{
    ComPtr<IUnknown> model;
    // The leading colons are needed: inside the class, the plain name means this method and not
    // the COM class.
    ThrowIfFailed(
        CoCreateInstance(__uuidof(::DataModel), nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, model.put_void()));
    return model;
}

ComPtr<IUnknown> Scene::SimplifiedStore()
{
    ComPtr<IORVSimplifiedStore> store;
    ThrowIfFailed(Query<IORVDataModel>(DataModel())->OpenSimplifiedStore(m_store.get(), store.put()));
    return store;
}

ComPtr<IUnknown> Scene::Transport()
{
    // The wrapper is made over the same items that have just got their instance. The text is then
    // added through the wrapper, so the collection holds an item of instances and one of text.
    const auto items = CreateTransportDataCollCoreORV();
    AddDefaultItem(*items)->Add(InstanceObject(m_store, L"Test", 1).get());
    const ComPtr<ITransportDataCollection> collection = MakeObject<CTransportDataCollIntExOrv>(items);
    ComPtr<ITransportData> text;
    ThrowIfFailed(collection->Add(eText, Bstr(L"Note").get(), text.put()));
    return collection;
}

ComPtr<IUnknown> Scene::MenuPoints()
{
    const auto points = CreateMenuPointsCore();
    points->Add(L"Open", 1);
    return MakeObject<CMenuPointsIntEx>(points);
}

ComPtr<IUnknown> Scene::Time()
{
    return MakeObject<COrvTimeInt>(TimeStamp(2024, 3, 4, 9, 2, 13, 0, 0, 0))->GetIDispatch();
}

ComPtr<IUnknown> Scene::BrowseWithStore()
{
    const AtlHost& host = m_hosts.emplace_back(Browse());
    host.Dispatch().Call(L"SetConfiguration", m_browseFile, false);
    const DispatchResult status = host.Dispatch().Call(L"SetDataSource", m_store->GetDataSource(), true);
    // The call can fail in two ways: it may not be dispatched at all, or it may run and answer
    // with a status other than 0. Both have to be ruled out.
    if (!status.Succeeded() || status.ToLong() != 0)
        throw std::runtime_error("The workshop cannot be browsed");
    return host.Control();
}

ToStructureDa& Scene::Cache() const
{
    return DataCacheOf(m_store);
}

std::vector<ComPtr<IUnknown>> Scene::Arguments()
{
    // The stream is the one object here that comes from the system and not from the product. TRUE
    // makes it free its memory along with its last reference.
    ComPtr<IStream> stranger;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stranger.put()));
    return {stranger, Time(), Follow(SimplifiedStore(), L"Children/1"), InstanceObject(m_store, L"Test", 1), m_store};
}

void Scene::TakeAwayData()
{
    // The data goes first, while the controls are still open and hosted, so they have to cope with
    // instances that vanish under them.
    ToStructureDa& cache = Cache();
    for (const ToEntityDa* entity : cache.ListEntities())
        cache.DeleteInstances(entity->GetInstances(0, -1));

    m_hosts.clear();
    // The exchange empties m_controls before the first Close, so a second call finds nothing to
    // close again. The temporary vector keeps the controls alive throughout the loop.
    for (const ComPtr<IUnknown>& control : std::exchange(m_controls, {}))
        Query<IOleObject>(control)->Close(OLECLOSE_NOSAVE);
}

ComPtr<IUnknown> Follow(ComPtr<IUnknown> object, std::wstring_view path)
{
    // The first character of a step decides how it is taken. "SelectedElements/1" first gets the
    // property SelectedElements, then calls Item with 1 on the result. A null result stops the
    // walk at once, so the next step has an object to start from.
    for (const auto piece : std::views::split(path, L'/'))
    {
        const std::wstring step(piece.begin(), piece.end());
        const DispatchDriver driver(object);
        object = (iswdigit(step[0]) ? driver.Call(L"Item", std::stol(step)) : driver.Get(step.c_str())).ToObject();
        if (!object)
            throw std::runtime_error("Nothing is at step " + std::string(step.begin(), step.end()));
    }
    return object;
}

void ReadEverything(IUnknown* object)
{
    // A null object ends the recursion here, which is how a branch stops where an element has no
    // such property. The values themselves are thrown away, since only the reading matters.
    // Visited objects are not remembered, so the objects below must form a tree without cycles.
    const DispatchDriver driver(object);
    if (!driver)
        return;
    for (const wchar_t* name : {L"Name", L"Path", L"Type", L"Value", L"Size", L"DataType", L"StartValue", L"Parameters",
                                L"Extensions", L"ProgramFileName", L"StoreDefinition"})
        driver.Get(name);
    driver.Get(L"Values", 1);

    for (const wchar_t* name : {L"Properties", L"ChannelGroups", L"Channels"})
        ReadEverything(driver.Get(name).ToObject().get());
    // Items count from 1, so a Count of 3 reads items 3, 2 and 1, and a Count of 0 reads none.
    for (long number = driver.Get(L"Count").ToLong(); number > 0; --number)
        ReadEverything(driver.Call(L"Item", number).ToObject().get());
}
