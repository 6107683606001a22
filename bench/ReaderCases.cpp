/*
 * Times how long generated input takes to be read, with its size set by the caller, so that two
 * sizes can be compared. A case makes one dimension of its input large, such as the attributes of
 * an element, the instances of a store or the criteria of a filter, and runs the reader once
 * inside `Time`. It then looks for evidence that the input was taken in, often its last item, and
 * throws through `Require` if that is missing. `MoveReferencesToAnother` differs in that it times
 * a change to a store already loaded. The cases share no state, so they can run in any order.
 */
#include "ReaderCases.h"

#include "Measuring.h"
#include "base/com/GlobalData.h"
#include "base/hv/orv/QueryConditions.h"
#include "browser/control/HostedBrowser.h"
#include "module/transfer/ClipboardFormats.h"
#include "module/transfer/IDataObjectImpl.h"
#include "support/HostApi.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

#include <RegInfo.h>
#include <datacache/Entity.h>

#include <algorithm>
#include <string>

namespace
{

/// ` a0="x" a1="x" ...`, which no reader looks at.
std::wstring UnreadAttributes(int count)
{
    // Each attribute brings its own leading space, so the text can directly follow a tag's name or
    // another attribute. A count of 0 gives an empty text.
    std::wstring text;
    for (int index = 0; index < count; ++index)
        text += L" a" + std::to_wstring(index) + L"=\"x\"";
    return text;
}

std::wstring Condition(int number, std::wstring_view attributes = {})
{
    return L"<querycondition" + std::wstring(attributes) +
           L"><entity>Test</entity><attribute>name</attribute><operator>1</operator><value type=\"3\">" +
           std::to_wstring(number) + L"</value></querycondition>";
}

/// Reads the conditions through the export, and gives the time and the number of conditions read.
std::pair<double, int> ReadConditions(const std::wstring& text)
{
    const HostApi api;
    int status = 0;
    const auto dragDrop = Adopt(api.CreateDragDrop(&status));
    // The data object is made and filled before the clock starts, so the figure covers the call
    // that reads the conditions and not the transfer of the text onto it.
    const ComPtr<IDataObject> data = CreateDataObject();
    Require(SetGlobalText(*data, GetQueryConditionsFormatEtc().cfFormat, String(text), GMEM_MOVEABLE) == S_OK,
            "the text on the data object");

    ComPtr<hv::orv::IQueryConditionList> read;
    const double time = Time([&] { read = Adopt(dragDrop->GetQueryConditions(data.get())); });
    Require(read != nullptr, "the conditions read");
    return {time, read->Count()};
}

const wchar_t kStoreEntity[] = L"entity Test { id: int64  name: string  values: int32[] }\n";

double LoadStore(const std::wstring& text, int instances)
{
    // Declared outside the action, so that the check can look into the cache and its release is
    // not timed.
    ComPtr<ToStructureDa> cache;
    const double time = Time([&] { cache = MakeCache(text); });
    Require(cache->GetEntityByName(L"Test")->GetInstances(0, -1).size() == static_cast<std::size_t>(instances),
            "every instance read");
    return time;
}

} // namespace

double ReadWideQueryCondition(int attributes)
{
    // One condition carries all the width in its start tag; the elements that make up the
    // condition come after it.
    const auto [time, count] =
        ReadConditions(L"<queryconditions>" + Condition(1, UnreadAttributes(attributes)) + L"</queryconditions>");
    Require(count == 1, "the one condition read");
    return time;
}

double ReadLongQueryConditions(int conditions)
{
    std::wstring text = L"<queryconditions>";
    for (int number = 0; number < conditions; ++number)
        text += Condition(number);
    text += L"</queryconditions>";
    const auto [time, count] = ReadConditions(text);
    Require(count == conditions, "every condition read");
    return time;
}

double ReadWideUserSettings(int attributes)
{
    HostedBrowser browser;
    Require(browser.Open() == S_OK, "the store open");
    // The split stands behind the unread attributes. Getting 300 back shows that the reader went
    // past them and that the settings took effect.
    const Bstr settings(L"<TNBUserSettings" + UnreadAttributes(attributes) +
                        L"><BrowseTree><SplitState>300</SplitState></BrowseTree></TNBUserSettings>");
    const double time =
        Time([&] { Require(browser.Control()->put_UserSettings(settings.get()) == S_OK, "the settings taken"); });
    Require(Read(browser.BrowseTree(), &ITNBBrowseTree::get_SplitState) == 300, "the split of the settings");
    return time;
}

double ReadLongStore(int instances)
{
    std::wstring text = kStoreEntity;
    // Ids count from 1. The second line is `Test@2 { name = n2  values = [1, 2, 3] }`.
    for (int id = 1; id <= instances; ++id)
        text += L"Test@" + std::to_wstring(id) + L" { name = n" + std::to_wstring(id) + L"  values = [1, 2, 3] }\n";
    return LoadStore(text, instances);
}

double ReadWideStore(int values)
{
    std::wstring text = kStoreEntity;
    // A single instance holds all the values, where `ReadLongStore` gives three to each of many.
    text += L"Test@1 { name = \"wide\"  values = [";
    for (int value = 0; value < values; ++value)
        text += std::to_wstring(value) + L", ";
    return LoadStore(text + L"] }\n", 1);
}

double ReadLongFilter(int criteria)
{
    // Only the last criterion lets the instance through.
    const ComPtr<ToStructureDa> cache =
        MakeCache(L"entity Test { name: string }\nTest@1 { name = n" + std::to_wstring(criteria - 1) + L" }\n");
    // The opening text holds the first criterion and the loop adds the rest. Three criteria ask
    // for n0, n1 and n2, and the instance is named n2, so a reader that dropped the last one would
    // let nothing through.
    std::string text = "filters\nfilter Test {\n    name = string n0\n";
    for (int criterion = 1; criterion < criteria; ++criterion)
        text += "    or name = string n" + std::to_string(criterion) + "\n";
    const TemporaryFile file(text + "}\nend\n");

    const double time = Time([&] { Require(cache->LoadFilters(file.Path()) == DataCache::eOkDa, "the filter taken"); });
    Require(cache->GetEntityByName(L"Test")->GetInstances(0, -1).size() == 1,
            "the instance that the last criterion lets through");
    return time;
}

double ReadOwnFilter(int criteria)
{
    // Only the last criterion lets the instance through; each names an attribute that the instance has of its own.
    std::wstring store = L"entity Test { name: string }\nTest@1 { name = t";
    // This criterion cannot hold, because a0 is 0, so at least two criteria are needed. With
    // three, the instance has a0 = 0, a1 = 1 and a2 = 2, and the filter asks for -1, -1 and 2.
    std::string text = "filters\nfilter Test {\n    a0 = int32 -1\n";
    for (int index = 0; index < criteria; ++index)
    {
        store += L" a" + std::to_wstring(index) + L": int32 = " + std::to_wstring(index);
        // The criterion for index 0 is already in the text, while its attribute still has to go
        // into the store.
        if (index > 0)
            text += "    or a" + std::to_string(index) + " = int32 " +
                    std::to_string(index == criteria - 1 ? index : -1) + "\n";
    }
    const ComPtr<ToStructureDa> cache = MakeCache(store + L" }\n");
    const TemporaryFile file(text + "}\nend\n");

    const double time = Time([&] { Require(cache->LoadFilters(file.Path()) == DataCache::eOkDa, "the filter taken"); });
    Require(cache->GetEntityByName(L"Test")->GetInstances(0, -1).size() == 1,
            "the instance that the last criterion lets through");
    return time;
}

double ReadOwnAttributes(int attributes)
{
    // The entity declares `id` alone. The instance states a type with each value, which makes
    // these attributes its own.
    std::wstring text = L"entity Test { id: int64 }\nTest@1 {";
    for (int index = 0; index < attributes; ++index)
        text += L" a" + std::to_wstring(index) + L": int32 = " + std::to_wstring(index);
    ComPtr<ToStructureDa> cache;
    const double time = Time([&] { cache = MakeCache(text + L" }\n"); });
    const ToInstDa* instance = cache->GetEntityByName(L"Test")->GetInstance(1);
    Require(instance->ListOwnAttributes().size() == static_cast<std::size_t>(attributes), "every attribute read");
    // With 5,000 attributes, the store has a4999, and `A4999` must find its value of 4999.
    const std::wstring last = L"A" + std::to_wstring(attributes - 1);
    Require(instance->GetVal<std::int32_t>(std::wstring_view(last)) == attributes - 1,
            "the last value, by its name in another case");
    return time;
}

double ReadWideEntity(int attributes)
{
    // Declaration and values are built side by side. Two attributes give `a0: int32 a1: int32` in
    // the entity and `a0 = 0 a1 = 1` in the instance, so here the types belong to the entity,
    // unlike in `ReadOwnAttributes`.
    std::wstring declaration = L"entity Test {";
    std::wstring values = L"Test@1 {";
    for (int index = 0; index < attributes; ++index)
    {
        const std::wstring number = std::to_wstring(index);
        declaration += L" a" + number + L": int32";
        values += L" a" + number + L" = " + number;
    }
    ComPtr<ToStructureDa> cache;
    const double time = Time([&] { cache = MakeCache(declaration + L" }\n" + values + L" }\n"); });
    const ToEntityDa* entity = cache->GetEntityByName(L"Test");
    Require(entity->CountAttributes() == attributes, "every attribute declared");
    const std::wstring last = L"A" + std::to_wstring(attributes - 1);
    Require(entity->GetInstance(1)->GetVal<std::int32_t>(std::wstring_view(last)) == attributes - 1,
            "the last value, by its name in another case");
    return time;
}

double ReadReferencesToWideEntity(int runs)
{
    // The inverse comes after as many attributes as there are references to keep in step with it.
    std::wstring text = L"entity Test {";
    for (int index = 0; index < runs; ++index)
        text += L" a" + std::to_wstring(index) + L": int32";
    text += L"  runs: ref[] (Run) inverse test }\nentity Run { test: ref (Test) }\nTest@1 { a0 = 0 }\n";
    // Each run names its test, but the text gives no value for the test's `runs`. The count
    // checked below therefore comes from the inverse alone.
    for (int id = 1; id <= runs; ++id)
        text += L"Run@" + std::to_wstring(id) + L" { test = @1 }\n";
    ComPtr<ToStructureDa> cache;
    const double time = Time([&] { cache = MakeCache(text); });
    Require(cache->GetEntityByName(L"Test")->GetInstance(1)->CountValues(L"runs") == runs,
            "every run kept in the test's list");
    return time;
}

double MoveReferencesToAnother(int runs)
{
    // The runs leave one list for another in one call, in the order in which they stood in the first.
    std::wstring text = L"entity Test { runs: ref[] (Run) inverse test }\nentity Run { test: ref (Test) }\nTest@1 { }\n"
                        L"Test@2 { }\n";
    for (int id = 1; id <= runs; ++id)
        text += L"Run@" + std::to_wstring(id) + L" { test = @1 }\n";
    // Loading fills the first test's list through the inverse and is not timed; the figure is for
    // the one `SetValues` call.
    const ComPtr<ToStructureDa> cache = MakeCache(text);
    const ToEntityDa& run = *cache->GetEntityByName(L"Run");
    const std::vector<ToInstDa*> moving(run.ListInstances().begin(), run.ListInstances().end());
    ToInstDa& target = *cache->GetEntityByName(L"Test")->FindInstance(2);
    DataCache::cErrCodeDa status = DataCache::eOkDa;
    const double time = Time([&] { status = target.SetValues(L"runs", moving); });
    // A run's `test` is a single reference, so a run cannot be in both lists. Both counts are
    // checked: the second list must have gained the runs, and the first must have lost them.
    Require(status == DataCache::eOkDa && target.CountValues(L"runs") == runs, "every run moved");
    Require(cache->GetEntityByName(L"Test")->FindInstance(1)->CountValues(L"runs") == 0, "the first list left empty");
    return time;
}

double ReadLongTexts(int instances)
{
    // Texts of many lengths, of several hundred characters each, as descriptions and paths are. The whole file is read
    // as it stands, without the copies of `MakeCache`: the 32-bit process has no room for them.
    std::wstring text = L"schema Test\nentity Test { name: string  note: string }\n";
    // A name averages about 350 characters and a note about 450, so 900 for each instance leave
    // room for the rest of the line and spare the text from growing into a second buffer. For
    // 160,000 instances that is 144 million characters, or 288 MB.
    text.reserve(900 * static_cast<std::size_t>(instances));
    for (int id = 1; id <= instances; ++id)
    {
        // Names have 200 to 499 characters and notes 100 to 799. The instance with id 1,000 gets
        // 200 + 100 = 300 and 100 + 300 = 400.
        text += L"Test@" + std::to_wstring(id) + L" { name = " + std::wstring(200 + id % 300, L'n') + L"  note = " +
                std::wstring(100 + id % 700, L'o') + L" }\n";
    }
    text += L"end\n";
    const ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
    const double time = Time([&] { Require(cache->LoadText(text) == DataCache::eOkDa, "the store read"); });
    const ToInstDa* last = cache->GetEntityByName(L"Test")->GetInstance(instances);
    // For 40,000 instances the remainder by 700 is 100, so the last note must have 200 characters.
    // A text cut short would fail here.
    Require(last && last->GetVal<String>(L"note")->length() == 100 + instances % 700u, "the last text read whole");
    return time;
}

/// `entity E0 { name: string }` and so on, with an instance of each.
std::wstring ManyEntities(int entities)
{
    std::wstring text;
    // All declarations come before the first instance. The ids start over in each entity, so every
    // instance has id 1.
    for (int index = 0; index < entities; ++index)
        text += L"entity E" + std::to_wstring(index) + L" { name: string }\n";
    for (int index = 0; index < entities; ++index)
        text += L"E" + std::to_wstring(index) + L"@1 { name = n" + std::to_wstring(index) + L" }\n";
    return text;
}

double ReadManyEntities(int entities)
{
    ComPtr<ToStructureDa> cache;
    // The text is built inside the action, so the figure includes that work, which grows in step
    // with the number of entities.
    const double time = Time([&] { cache = MakeCache(ManyEntities(entities)); });
    Require(cache->CountEntities() == entities, "every entity declared");
    Require(cache->GetEntityByName(L"e" + std::to_wstring(entities - 1))->CountInstances() == 1,
            "the last instance, in the entity of that name in another case");
    return time;
}

double ReadEntitiesBesideAnother(int entities)
{
    // Declares the same entity names, and stays alive while the second store is read, which is the
    // condition being measured.
    const ComPtr<ToStructureDa> other = MakeCache(ManyEntities(entities));
    ComPtr<ToStructureDa> cache;
    const double time = Time([&] { cache = MakeCache(ManyEntities(entities)); });
    Require(cache->CountEntities() == entities && other->CountEntities() == entities, "every entity declared in both");
    return time;
}

double ReadEntitiesAgain(int entities)
{
    // As a host reloads a store whose file has changed since it was read.
    const std::wstring body = ManyEntities(entities) + L"end\n";
    // Narrowing character by character is enough, because the generated text is plain ASCII.
    const TemporaryFile file("schema Test\n" + std::string(body.begin(), body.end()));
    const ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
    Require(cache->LoadData(file.Path()) == DataCache::eOkDa, "the store read");
    // Kept to compare addresses: after the refresh, the last entity must be this same object and
    // not a new one of the same name.
    const ToEntityDa* last = cache->ListEntities().back();
    // The property makes the second text differ from the first, and its value proves later that
    // this text was read. The entities stay as they were, so they can keep their objects.
    file.Write("schema Test property version 2\n" + std::string(body.begin(), body.end()));

    const double time = Time([&] { Require(cache->Refresh() == DataCache::eOkDa, "the store read again"); });
    Require(cache->GetProperty(L"version") == String(L"2") && cache->CountEntities() == entities &&
                cache->ListEntities().back() == last,
            "the changed file read, each entity keeping its object");
    return time;
}

double ReadEntityFilters(int entities)
{
    const ComPtr<ToStructureDa> cache = MakeCache(ManyEntities(entities));
    std::string text = "filters\n";
    // Each filter asks for the name of its entity's one instance: the filter of E7 wants n7.
    for (int index = 0; index < entities; ++index)
        text += "filter E" + std::to_string(index) + " { name = string n" + std::to_string(index) + " }\n";
    const TemporaryFile file(text + "end\n");

    const double time =
        Time([&] { Require(cache->LoadFilters(file.Path()) == DataCache::eOkDa, "the filters taken"); });
    const auto filtered = [](const ToEntityDa* entity) { return entity->GetFilter() != nullptr; };
    Require(std::ranges::all_of(cache->ListEntities(), filtered), "a filter for every entity");
    return time;
}

double ReadProperties(int properties)
{
    std::wstring text = L"schema Test\n";
    for (int index = 0; index < properties; ++index)
        text += L"property p" + std::to_wstring(index) + L" v" + std::to_wstring(index) + L"\n";
    text += L"end\n";
    const ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
    const double time = Time([&] { Require(cache->LoadText(text) == DataCache::eOkDa, "the store read"); });
    // Name and value carry the same number, so a mix-up would show: with 5,000 properties, `P4999`
    // must give v4999.
    const std::wstring last = L"P" + std::to_wstring(properties - 1);
    Require(cache->GetProperty(last) == String(L"v" + std::to_wstring(properties - 1)),
            "the last property, by its name in another case");
    return time;
}

double ReadOpenBranches(int tests)
{
    // No ids and no type: each test is remembered by its name, whose "%" and "#" the text escapes.
    std::wstring store = L"entity Test { name: string  runs: ref[] (Run) inverse test }\n"
                         L"entity Run { name: string  test: ref (Test) }\n";
    std::wstring state = L"tree1#(root";
    for (int id = 1; id <= tests; ++id)
    {
        const std::wstring number = std::to_wstring(id);
        // Each test gets one run, so that its branch has something to show when it is opened.
        store += L"Test@" + number + L" { name = \"t%#" + number + L"\" }  Run@" + number + L" { name = r  test = @" +
                 number + L" }\n";
        // The name `t%#1` is written as `t%25%231`. For one test the whole state is
        // `tree1#(root#(t%25%231#)#)tree2#(#)`: a branch opens with `#(` and closes with `#)`, and
        // the second tree has none open.
        state += L"#(t%25%23" + number + L"#)";
    }
    state += L"#)tree2#(#)";
    const TemporaryFile definition(BrowseFile(R"(browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1 }
browseelement@1 { name = runs  browsetype = RelAttribute }
)",
                                              "Run", "Runs"));
    HostedBrowser browser;
    const ComPtr<IRuntimeStore> opened = MakeStore(MakeCache(store));
    // The store must be open before the settings are put, as the branches they name are looked for
    // in it. The clock starts after this, so the figure is for restoring the branches.
    Require(browser.Control()->OpenStore(opened.get(), Bstr(definition.Path()).get()) == S_OK, "the store open");
    // One page holds them all.
    const Bstr settings(
        L"<TNBUserSettings><BrowseTree><MaxDataActive>false</MaxDataActive><ExpansionState format='ibx'>" + state +
        L"</ExpansionState></BrowseTree></TNBUserSettings>");
    const double time =
        Time([&] { Require(browser.Control()->put_UserSettings(settings.get()) == S_OK, "the settings taken"); });
    const std::wstring read = Read(browser.Control(), &IORVTreeNodeBrowser::get_UserSettings);
    // The state that went in must come back whole, so the order of the branches and the escapes
    // have to match too.
    Require(read.find(state) != std::wstring::npos, "every branch open again");
    return time;
}

double ReadWideRegInfo(int attributes)
{
    // The name stands before the unread attributes and the parameter after them. Checking both
    // shows that the reader kept the one and still reached the other.
    const std::wstring document = L"\uFEFF<?xml version='1.0' encoding='UTF-16'?><orvreginfo version=\"1.0\">"
                                  L"<storedefinition name=\"Runs\"" +
                                  UnreadAttributes(attributes) +
                                  L"><storetype>CSV</storetype><parameter>p</parameter></storedefinition></orvreginfo>";
    // The document goes into the file as it lies in memory, which on Windows is UTF-16 with its
    // byte order mark. The length is given in bytes, since the text contains zero bytes at which a
    // C string would end.
    const TemporaryFile file({reinterpret_cast<const char*>(document.data()), document.size() * sizeof(wchar_t)});
    RegInfo info;
    const double time = Time([&] { info = ReadRegInfo(file.Path()); });
    Require(info.storeDefinitions.size() == 1 && info.storeDefinitions.front().name == L"Runs" &&
                info.storeDefinitions.front().parameter == L"p",
            "the data store read");
    return time;
}
