/*
 * Offers mutated keys, key lists and query conditions in data objects, under the format names that
 * the transfer functions look for, and has those functions read them. The fixture first writes the
 * workshop store to a file and opens it, because the keys begin with that file's path and go on to
 * name instances in it. Containers that come out are walked by Use, while condition lists are
 * written back to the data object they came from.
 */
#include "base/hv/orv/Api.h"
#include "main/TempFolder.h"
#include "module/robustness/Reader.h"
#include "module/robustness/Workshop.h"
#include "module/transfer/Blocks.h"
#include "module/transfer/ClipboardFormats.h"
#include "support/Stores.h"

#include <gtest/gtest.h>
#include <runtime/Configuration.h>
#include <runtime/Container.h>

namespace
{

class BadClipboard : public testing::Test
{
protected:
    BadClipboard()
    {
        porvInit();
        WriteBytes(m_file, ToBytes(kWorkshopStore));
        m_store = OpenStoreFile(m_file);
    }
    ~BadClipboard() override { porvCleanup(); }

    /// With a terminator, without one, or with half of one.
    static std::string TextBlock(std::wstring_view text) { return BytesOf(text).append(text.size() % 3, '\0'); }

    // The readers must return a container for every input, if only an empty one. The result is
    // always true, so what counts is that each listed item exists and that the key can be built.
    static bool Use(const ComPtr<IRuntimeContainer>& container)
    {
        for (long index = 0; index < container->Count(); ++index)
            EXPECT_TRUE(container->Item(index));
        Query<IConfigurationNode>(container)->GetPersistentKey();
        return true;
    }

    // Puts the store's path in front, so Key(L"|Test|1") is the path followed by "|Test|1".
    std::wstring Key(std::wstring_view instances) const { return std::wstring(m_file.view()).append(instances); }

    TempFolder m_folder;
    String m_file = m_folder.Path(L"workshop.store");
    ComPtr<IRuntimeStore> m_store;
};

TEST_F(BadClipboard, Key)
{
    const auto environment = TestEnvironment();
    const auto read = [&](std::wstring_view input) {
        // TextBlock adds as many zero bytes as the length leaves modulo 3: 9 letters get none, 10
        // get one, and 11 get two, which is one whole UTF-16 terminator.
        const auto data = DataObjectWith(GetAddressBeamStreamFormatName().c_str(), TextBlock(input));
        return Use(CreateContainerFromDataObject(data.get(), environment.get()));
    };
    // The key that an instance of the opened store gives for itself, next to the ones put together
    // by hand.
    const std::wstring inMemory =
        Query<IConfigurationNode>(InstanceObject(m_store, L"Test", 1))->GetPersistentKey().c_str();
    // The instances outweigh the store's path in the last sample, so that more of its mutations name instances.
    FeedMutations({"Key",
                   {Key(L"|Measurement|2,1;") + Key(L"|Channel|1,2,2,1"), inMemory,
                    Key(L"|Channel|2,1,2,2,1,1,2,1,2,2,1,2,1,1,2,2,1,2,2,1,1,2,1,2,1,1,2,2,1,2,1,2")},
                   read});
}

TEST_F(BadClipboard, KeyList)
{
    const auto read = [](std::wstring_view input) {
        return Use(ReadKeyListFromDataObject(DataObjectWith(L"HV ORV non-ABS", ToBytes(input)).get()));
    };
    // Each key ends with a null character, and one more null ends the list.
    const std::string keys = BytesOf(Key(L"|Test|1") + L'\0' + Key(L"|Channel|1,2") + L'\0' + L'\0');
    // The length 8 is passed because the header contains zero bytes, at the first of which a plain
    // literal would end.
    FeedMutations({"KeyList", {FromBytes(std::string("\x08\0\0\0\0\0\0\0", 8) + keys)}, read});
}

TEST_F(BadClipboard, QueryConditions)
{
    const auto read = [](std::wstring_view input) {
        const auto data = DataObjectWith(GetQueryConditionsFormatName().c_str(), TextBlock(input));
        ComPtr<hv::orv::IQueryConditionList> conditions;
        const HRESULT result = ReadConditionsFromDataObject(data.get(), conditions.put());
        // Result and output have to agree: a list on success and none on failure.
        EXPECT_EQ(SUCCEEDED(result), static_cast<bool>(conditions));
        return conditions && SUCCEEDED(WriteConditionsToDataObject(conditions.get(), data.get()));
    };
    const auto condition = [](int type, std::wstring value) {
        // The value goes in as it stands, so callers must escape it themselves, as in "R&amp;D 2".
        return L"<querycondition><entity>Test</entity><attribute>name</attribute><operator>1</operator><value type='" +
               std::to_wstring(type) + L"'>" + value + L"</value></querycondition>";
    };
    // One condition for each of text, real number, integer and date, so that mutations can land in
    // the value of each type.
    const std::wstring sample = L"<?xml version='1.0' encoding='UTF-16'?><queryconditions>" +
                                condition(VT_BSTR, L"R&amp;D 2") + condition(VT_R8, L"1.5") + condition(VT_I4, L"-7") +
                                condition(VT_DATE, L"20240304090213250000000") + L"</queryconditions>";
    FeedMutations({"QueryConditions", {sample}, read});
}

} // namespace
