#include "Blocks.h"
#include "base/hv/orv/ErrorCode.h"
#include "main/Text.h"
#include "module/transfer/TransportDataCollIntEx.h"

#include <winkit/DispatchDriver.h>

using namespace hv::transportData;
using namespace std::string_literals;

namespace
{

class TransportData : public testing::Test
{
protected:
    DispatchDriver AddText(const wchar_t* name) const
    {
        return DispatchDriver(m_host.Call(L"Add", 1, name).ToObject());
    }

    template <class Index>
    std::wstring NameAt(const Index& index) const
    {
        return Exact(DispatchDriver(m_host.Call(DISPID_VALUE, index).ToObject()).Get(L"FormatIdentifier").ToText());
    }

    ComPtr<ITransportDataCollImpl> m_collection = CreateTransportDataCollCoreORV();
    DispatchDriver m_host{MakeObject<CTransportDataCollIntExOrv>(m_collection)};
};

} // namespace

TEST_F(TransportData, RendersEveryItemInItsFormat)
{
    AddText(L"text").Put(L"Text", L"Grüße");
    AddText(L"Never Set");
    const auto files = m_collection->Add(eTransportDataFile, L"File");
    static_cast<ITransportFileFormatImpl&>(*files).AddFile(L"C:\\a.txt");
    static_cast<ITransportFileFormatImpl&>(*files).AddFile(L"D:\\b");

    const auto dataObject = Query<IDataObject>(m_host.Get(L"DataObject").value.punkVal);
    ASSERT_TRUE(dataObject);
    EXPECT_EQ(BlockOf(*dataObject, CF_UNICODETEXT), BytesOf(L"Grüße\0"s));
    EXPECT_EQ(BlockOf(*dataObject, RegisterClipboardFormatW(L"Never Set")), "\0\0"s);
    EXPECT_EQ(BlockOf(*dataObject, CF_HDROP),
              "\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0"s + BytesOf(L"C:\\a.txt\0D:\\b\0\0"s));
    EXPECT_EQ(files->Render(MakeObject<RefusingDataObject>().get()), E_ACCESSDENIED);
}

TEST_F(TransportData, AFailingItemCountsOnlyWhenNothingElseRenders)
{
    ComPtr<IDataObject> dataObject;
    m_collection->Add(eTransportDataFile, L"File");
    EXPECT_EQ(m_collection->DataObject(dataObject.put()), S_OK);
    EXPECT_FALSE(dataObject);

    m_collection->Add(eQueryConditions, {});
    EXPECT_EQ(m_collection->DataObject(dataObject.put()), E_POINTER);

    AddText(L"Text");
    EXPECT_EQ(m_collection->DataObject(dataObject.put()), S_OK);
    EXPECT_TRUE(dataObject);
}

TEST_F(TransportData, NamesStayUniqueIgnoringCase)
{
    const DispatchDriver first = AddText(L"One");
    AddText(L"3");
    EXPECT_THROW(m_collection->Add(eText, L"ONE"), hv::orv::com::cErrCode);
    EXPECT_EQ(m_host.Call(L"Add", 1, L"one").code, 212);

    for (const wchar_t* refused : {L"3", L"ONE"})
        EXPECT_TRUE(first.Put(L"FormatIdentifier", refused).Succeeded());
    EXPECT_EQ(NameAt(1), L"One");

    first.Put(L"FormatIdentifier", L"Two");
    m_collection->Swap(0, 1);
    EXPECT_EQ(NameAt(L"TWO"), L"Two");
    EXPECT_EQ(NameAt(2.4), L"Two");
    EXPECT_EQ(NameAt(L"3"), L"3");
    EXPECT_EQ(m_host.Call(L"Item", L"One").code, 215);
    EXPECT_EQ(m_host.Call(L"Item", m_host.get()).code, 214);
}

TEST_F(TransportData, AnItemThatHasLeftItsCollectionLeavesItAlone)
{
    const DispatchDriver removed = AddText(L"Removed");
    const DispatchDriver kept = AddText(L"Kept");
    m_host.Call(L"Remove", L"removed");
    AddText(L"Removed");

    removed.Put(L"FormatIdentifier", L"Kept");
    EXPECT_EQ(Exact(removed.Get(L"FormatIdentifier").ToText()), L"Kept");
    EXPECT_EQ(NameAt(L"Removed"), L"Removed");

    m_host = {};
    m_collection.reset();
    kept.Put(L"FormatIdentifier", L"Removed");
    EXPECT_EQ(Exact(kept.Get(L"FormatIdentifier").ToText()), L"Removed");
}

TEST_F(TransportData, HostsCannotReachFileItems)
{
    ComPtr<ITransportData> item;
    const auto dual = Query<ITransportDataCollection>(m_host.get());
    EXPECT_EQ(dual->Add(eTransportDataFile, Bstr(L"File").get(), item.put()), E_UNEXPECTED);
    EXPECT_EQ(dual->Add(eText, nullptr, item.put()), E_INVALIDARG);
    EXPECT_EQ(m_host.Call(L"Add", 2, L"Unknown kind").code, 207);
    EXPECT_EQ(m_host.Get(L"Count").ToLong(), 1);
}
