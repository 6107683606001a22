/*
 * Loads damaged stores and filter files into a cache that already holds the workshop store.
 * Contents turns the cache into one text, and Stored wraps that in a function which the readers
 * hand to FeedMutations along with the input. One test goes further and keeps data model objects
 * alive while the store beneath them is replaced.
 */
#include "main/TempFolder.h"
#include "module/robustness/Reader.h"
#include "module/robustness/Scene.h"
#include "module/robustness/Workshop.h"

#include <datacache/Structure.h>
#include <gtest/gtest.h>

using namespace DataCache;

namespace
{

/// Every value as text, and what each filter lets through.
std::wstring Contents(const ToStructureDa& cache)
{
    std::wstring text;
    for (const ToEntityDa* entity : cache.ListEntities())
    {
        text.append(L"\n").append(cache.GetNameMap().ConvertEntityName(entity->GetName(), eToDisplayNameDa, L"eng"));
        text += L" " + std::to_wstring(entity->GetInstances(0, -1).size());
        for (const ToInstDa* instance : entity->ListInstances())
        {
            text.append(L"\n").append(instance->GetKeyText());
            // Attributes are numbered from 1, and the first number without one ends the loop. A
            // missing value is written as empty text.
            for (int attribute = 1; instance->GetAttribute(attribute); ++attribute)
            {
                text += L" " + std::to_wstring(instance->CountValues(attribute));
                text.append(L":").append(instance->GetVal<String>(attribute).value_or(L""));
            }
        }
    }
    return text;
}

class BadFiles : public testing::Test
{
protected:
    BadFiles() { EXPECT_EQ(m_cache->LoadText(kWorkshopStore), eOkDa) << m_cache->GetLoadError().c_str(); }

    std::function<std::wstring()> Stored() const
    {
        // The function holds a pointer to the fixture, so it must not be called once the test is
        // over.
        return [this] { return Contents(*m_cache); };
    }

    TempFolder m_folder;
    String m_file = m_folder.Path(L"input");
    String m_copy = m_folder.Path(L"copy");
    ComPtr<ToStructureDa> m_cache = MakeObject<ToStructureDa>();
};

TEST_F(BadFiles, Store)
{
    // Filters are loaded first, so each store is read while they are in place. The same file is
    // then reused for the stores.
    WriteBytes(m_file, ToBytes(kWorkshopFilters));
    ASSERT_EQ(m_cache->LoadFilters(m_file), eOkDa);

    const auto read = [&](std::wstring_view input) {
        WriteBytes(m_file, ToBytes(input));
        return m_cache->LoadData(m_file) == eOkDa;
    };
    FeedMutations({"Store", {kWorkshopStore}, read, Stored()});
}

TEST_F(BadFiles, StoreThatChangesUnderTheDataModel)
{
    Scene scene(L"");
    const ComPtr<IUnknown> store = scene.SimplifiedStore();
    // Fetched once, before the first input, and read again after each accepted one, when the data
    // it was made from has been replaced.
    const ComPtr<IUnknown> heldGroup = Follow(store, L"Children/1/ChannelGroups/1");
    const auto read = [&](std::wstring_view input) {
        if (scene.Cache().LoadText(input) != eOkDa)
            return false;
        ReadEverything(DispatchDriver(store).Get(L"Children").ToObject().get());
        ReadEverything(heldGroup.get());
        return true;
    };
    FeedMutations({"StoreText", {kWorkshopStore}, read});
}

TEST_F(BadFiles, Filters)
{
    const auto read = [&](std::wstring_view input) {
        WriteBytes(m_file, ToBytes(input));
        if (m_cache->LoadFilters(m_file) != eOkDa)
            return false;
        // Whatever was accepted must survive being saved and loaded again. The separate copy keeps
        // the input file as it was.
        EXPECT_EQ(m_cache->SaveFilters(m_copy), eOkDa);
        EXPECT_EQ(m_cache->LoadFilters(m_copy), eOkDa) << m_cache->GetLoadError().c_str();
        return true;
    };
    FeedMutations({"Filters", {kWorkshopFilters}, read, Stored(), 2000});
}

} // namespace
