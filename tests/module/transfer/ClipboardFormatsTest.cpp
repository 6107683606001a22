/*
 * Checks how keys, key lists and instances travel through data objects, both as the product writes
 * them and as raw blocks that another program might supply. The fixture initialises the runtime
 * for each test and offers a store whose channels provide instances and real keys. Malformed
 * blocks are built byte by byte, and the expected result shows how far the reader may go. The last
 * tests turn to the data object itself and to who owns a medium after SetData.
 */
#include "module/transfer/ClipboardFormats.h"
#include "Blocks.h"
#include "main/Text.h"
#include "module/environment/Runtime.h"
#include "module/transfer/TransportDataCollIntEx.h"
#include "support/Status.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

#include <runtime/Configuration.h>
#include <winkit/DispatchDriver.h>

using namespace std::string_literals;

namespace
{

constexpr wchar_t kKeyFormat[] = L"HV ORV Address Beam Stream";
constexpr wchar_t kKeyListFormat[] = L"HV ORV non-ABS";

class ClipboardFormats : public testing::Test
{
protected:
    ClipboardFormats() { porvInit(); }
    ~ClipboardFormats() override { porvCleanup(); }

    ComPtr<IDataCacheInstance> Channel(int id) const { return InstanceObject(m_store, L"Channel", id); }
    std::wstring KeyOf(int id) const { return Exact(Query<IConfigurationNode>(Channel(id))->GetPersistentKey()); }

    static std::wstring NamesIn(IRuntimeContainer& container)
    {
        String names;
        // Each name is followed by a space, so one comparison checks number and order: two
        // channels may give "Torque Speed ", and an empty container gives "".
        for (long index = 0; index < container.Count(); ++index)
            names += Query<IConfigurationNode>(container.Item(index))->GetText(L"name") + L" ";
        return Exact(names);
    }

    ComPtr<IRuntimeStore> m_store = MakeStore(MakeCache(kArchiveBody));
};

} // namespace

TEST_F(ClipboardFormats, AKeyIsATerminatedText)
{
    for (const std::wstring& key : {std::wstring(), L"Schlüssel"s})
    {
        const auto dataObject = WriteKeyToDataObject(String(key), nullptr);
        // The terminator belongs to the block. The empty key is thus 2 bytes long, and the one
        // with 9 letters is 20.
        EXPECT_EQ(BlockOf(*dataObject, RegisterClipboardFormatW(kKeyFormat)), BytesOf(key + L'\0'));
        EXPECT_TRUE(DataObjectHasKey(dataObject.get()));
        EXPECT_FALSE(DataObjectHasKeyList(dataObject.get()));
    }
}

TEST_F(ClipboardFormats, AKeyFromAnotherProgramEndsWithItsBlock)
{
    // Four bytes without a terminator are two whole units, "AB". Of three bytes, the odd last one
    // is dropped, which leaves "A". In the third block the terminator after "A" hides the "B"
    // behind it. The s suffix keeps the embedded zeros, at which a plain literal would be cut off.
    const std::pair<std::string, const wchar_t*> cases[] = {{"A\0B\0"s, L"AB"}, {"A\0B"s, L"A"}, {"A\0\0\0B\0"s, L"A"}};
    for (const auto& [block, key] : cases)
        EXPECT_EQ(Exact(ReadKeyFromDataObject(DataObjectWith(kKeyFormat, block).get())), key);

    // Half a unit, or a terminator at once: no key at all.
    for (const std::string& block : {"A"s, "\0\0"s})
        EXPECT_EQ(StatusOf([&] { ReadKeyFromDataObject(DataObjectWith(kKeyFormat, block).get()); }), -1007);
}

TEST_F(ClipboardFormats, AKeyListIsReadOnlyWithinItsBlock)
{
    // Channel 3 comes before channel 1, so the expected names show that the order of the list is
    // kept. The last key has no terminator, so in some cases only the end of the block ends it.
    const std::string keys = BytesOf(KeyOf(3) + L'\0' + KeyOf(1));
    // The first four bytes say where the list starts, low byte first. With 4 it follows directly
    // and stops at an empty key, so the second copy is not read; with 5 it skips the question mark
    // and starts at an odd address. A list that begins with an empty key has no entries. The
    // remaining blocks have a start far outside, a start exactly at the end, and too few bytes for
    // the start itself.
    const std::pair<std::string, const wchar_t*> cases[] = {
        {"\4\0\0\0"s + keys + "\0\0\0\0"s + keys, L"Torque Speed "},
        {"\5\0\0\0?"s + keys, L"Torque Speed "},
        {"\4\0\0\0\0\0"s + keys, L""},
        {"\xFF\xFF\xFF\xFF"s + keys, L""},
        {"\4\0\0\0"s, L""},
        {"\4", L""},
    };
    for (const auto& [block, names] : cases)
        EXPECT_EQ(NamesIn(*ReadKeyListFromDataObject(DataObjectWith(kKeyListFormat, block).get())), names);
}

TEST_F(ClipboardFormats, FailuresHaveTheirCodes)
{
    // The codes tell the causes apart: -1005 for an object that holds no key, and -1010 for one
    // that is null or refuses access. A key block that is present but malformed gives -1007, as
    // tested above.
    const auto refusing = MakeObject<RefusingDataObject>();
    EXPECT_EQ(StatusOf([] { ReadKeyFromDataObject(CreateDataObject().get()); }), -1005);
    EXPECT_EQ(StatusOf([] { ReadKeyFromDataObject(nullptr); }), -1010);
    EXPECT_EQ(StatusOf([&] { ReadKeyFromDataObject(refusing.get()); }), -1010);
    EXPECT_EQ(StatusOf([&] { WriteKeyToDataObject(L"key", refusing.get()); }), -1010);
    EXPECT_EQ(StatusOf([] { WriteNodeToDataObject(nullptr, nullptr); }), -1010);
}

TEST_F(ClipboardFormats, TheDefaultItemLeadsBackToItsInstances)
{
    const auto collection = CreateTransportDataCollCoreORV();
    AddDefaultItem(*collection)->Add(Channel(2).get());

    const DispatchDriver host(MakeObject<CTransportDataCollIntExOrv>(collection));
    const DispatchDriver item(host.Call(L"Item", kKeyFormat).ToObject());
    EXPECT_EQ(item.Get(L"DataType").value.lVal, 0);
    // The second instance goes in through the automation view, and the data object is fetched only
    // afterwards. Both must arrive, in the order they were added: channel 2 is Force and channel 1
    // is Speed.
    Query<IInstanceList>(item.Get(L"InstList").value.punkVal)->Add(Channel(1).get());

    const auto dataObject = Query<IDataObject>(host.Get(L"DataObject").value.punkVal);
    EXPECT_EQ(NamesIn(*CreateContainerFromDataObject(dataObject.get(), TestEnvironment().get())), L"Force Speed ");
}

TEST_F(ClipboardFormats, TheDataObjectCopiesWhatItMayNotTakeAndRefusesWhatMakesNoSense)
{
    const auto dataObject = CreateDataObject();
    FORMATETC format = GlobalFormatEtc(CF_TEXT);
    {
        StgMedium medium;
        FORMATETC keyFormat = GetAddressBeamStreamFormatEtc();
        ASSERT_EQ(DataObjectWith(kKeyFormat, "text")->GetData(&keyFormat, medium.put()), S_OK);
        // FALSE leaves the medium with the caller, who frees it at the end of this block. The text
        // can be read back below only if the data object made a copy.
        EXPECT_EQ(dataObject->SetData(&format, &medium, FALSE), S_OK);
    }
    for (const DWORD kind : {TYMED_NULL, TYMED_GDI})
    {
        STGMEDIUM medium{kind};
        EXPECT_EQ(dataObject->SetData(&format, &medium, TRUE), E_INVALIDARG);
    }
    // The two refused calls must not have disturbed the text that was stored before them.
    EXPECT_EQ(BlockOf(*dataObject, CF_TEXT), "text");
}

namespace
{

std::string ContentOf(IStream& stream)
{
    EXPECT_EQ(stream.Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
    std::string content;
    char buffer[64];
    // Reads in pieces of up to 64 bytes until a read fails or brings nothing, so the content may
    // have any length.
    for (ULONG read = 0; SUCCEEDED(stream.Read(buffer, sizeof buffer, &read)) && read > 0;)
        content.append(buffer, read);
    return content;
}

// This does not shorten the stream. The tests write "SECOND" over "first", 6 bytes over 5, so
// nothing of the old content is left.
void Overwrite(IStream& stream, std::string_view content)
{
    ASSERT_EQ(stream.Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
    ASSERT_EQ(stream.Write(content.data(), static_cast<ULONG>(content.size()), nullptr), S_OK);
}

ComPtr<IStream> StreamWith(std::string_view content)
{
    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
    Overwrite(*stream, content);
    return stream;
}

/// What a data object gives for the format, in the form `kind` names.
StgMedium Given(IDataObject& dataObject, CLIPFORMAT format, DWORD kind)
{
    FORMATETC descriptor{format, nullptr, DVASPECT_CONTENT, -1, kind};
    StgMedium medium;
    EXPECT_EQ(dataObject.GetData(&descriptor, medium.put()), S_OK);
    EXPECT_EQ(medium.tymed, kind);
    return medium;
}

} // namespace

TEST_F(ClipboardFormats, TheDataObjectKeepsItsOwnCopyOfWhatItMayNotTake)
{
    auto dataObject = CreateDataObject();
    // FALSE again keeps ownership with the caller, so the test is free to change each source after
    // handing it over.
    const auto set = [&](CLIPFORMAT format, STGMEDIUM& medium) {
        FORMATETC descriptor{format, nullptr, DVASPECT_CONTENT, -1, medium.tymed};
        return dataObject->SetData(&descriptor, &medium, FALSE);
    };

    const TemporaryFile file("kept");
    {
        std::wstring name = Exact(file.Path());
        STGMEDIUM named{TYMED_FILE};
        named.lpszFileName = name.data();
        EXPECT_EQ(set(CF_PRIVATEFIRST, named), S_OK);
        // Spoils the caller's buffer. A data object that had kept the pointer instead of the name
        // would now give question marks.
        name.assign(name.size(), L'?');
    }

    const auto stream = StreamWith("first");
    {
        // Not at its end, where a copy would leave it too.
        ASSERT_EQ(stream->Seek(LARGE_INTEGER{.QuadPart = 2}, STREAM_SEEK_SET, nullptr), S_OK);
        STGMEDIUM medium{TYMED_ISTREAM};
        medium.pstm = stream.get();
        EXPECT_EQ(set(CF_PRIVATEFIRST + 1, medium), S_OK);
        ULARGE_INTEGER position{};
        EXPECT_EQ(stream->Seek({}, STREAM_SEEK_CUR, &position), S_OK);
        EXPECT_EQ(position.QuadPart, 2u) << "the caller's stream stays where it was";
        // A kept reference, or a clone sharing the same bytes, would show this text later instead
        // of "first".
        Overwrite(*stream, "SECOND");
    }

    ComPtr<ILockBytes> bytes;
    ComPtr<IStorage> storage;
    // The storage lives in memory, so the test needs no compound file on disk.
    ThrowIfFailed(CreateILockBytesOnHGlobal(nullptr, TRUE, bytes.put()));
    ThrowIfFailed(StgCreateDocfileOnILockBytes(bytes.get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                               storage.put()));
    {
        ComPtr<IStream> part;
        ThrowIfFailed(
            storage->CreateStream(L"part", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, part.put()));
        Overwrite(*part, "first");
        STGMEDIUM medium{TYMED_ISTORAGE};
        medium.pstg = storage.get();
        EXPECT_EQ(set(CF_PRIVATEFIRST + 2, medium), S_OK);
        Overwrite(*part, "SECOND");
    }
    // A storage that was merely referenced would no longer have an element called "part", so
    // opening it below would fail.
    ThrowIfFailed(storage->RenameElement(L"part", L"renamed"));

    {
        const StgMedium named = Given(*dataObject, CF_PRIVATEFIRST, TYMED_FILE);
        // A null name would be undefined behaviour for std::wstring, so it is turned into an empty
        // one that fails the comparison.
        EXPECT_EQ(std::wstring(named.lpszFileName ? named.lpszFileName : L""), Exact(file.Path()));
        const StgMedium copied = Given(*dataObject, CF_PRIVATEFIRST + 1, TYMED_ISTREAM);
        ASSERT_TRUE(copied.pstm);
        EXPECT_EQ(ContentOf(*copied.pstm), "first");

        const StgMedium kept = Given(*dataObject, CF_PRIVATEFIRST + 2, TYMED_ISTORAGE);
        ASSERT_TRUE(kept.pstg);
        ComPtr<IStream> part;
        ASSERT_EQ(kept.pstg->OpenStream(L"part", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, part.put()), S_OK);
        EXPECT_EQ(ContentOf(*part), "first");
    }
    // Releasing a medium of kind TYMED_FILE normally deletes its file. By now both the medium
    // given out and the data object are gone, so the file survives only if neither treated it as
    // its own.
    dataObject.reset();
    EXPECT_EQ(file.Read(), "kept") << "the file stays its caller's";
}
