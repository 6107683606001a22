/*
 * Exercises the exported functions called through HostApi, and the dialog and drag-and-drop
 * objects they create, against a sample store. The fixture builds an environment, a store, one
 * instance and both handles for each test. Exports report through an int status that is also an
 * input: a negative value on entry turns the call into a no-op, so a status is reset between calls
 * that may fail. Methods called on a handle throw hv::orv::Exception instead, and StatusOf turns
 * that into the same codes. Data objects obtained in three ways pass through the same medium
 * tests, while small host-side COM classes supply streams, keys and conditions that fail or are
 * malformed in a chosen way.
 */
#include "automation/Errors.h"
#include "base/com/GlobalData.h"
#include "base/com/Variant.h"
#include "base/hv/orv/InstallPaths.h"
#include "main/TempFolder.h"
#include "main/Text.h"
#include "module/lifetimes/Shortage.h"
#include "module/transfer/ClipboardFormats.h"
#include "module/transfer/IDataObjectImpl.h"
#include "module/transfer/QueryConditionListImpl.h"
#include "module/transfer/TransportDataCollIntEx.h"
#include "support/HostApi.h"
#include "support/Pump.h"
#include "support/ScratchRegistry.h"
#include "support/Status.h"
#include "support/Stores.h"

#include <runtime/Configuration.h>
#include <winkit/DispatchDriver.h>

#include <fstream>

using namespace hv::orv;

namespace
{

// Release returns the count that is left, so taking one reference and giving it back yields the
// count as it stood before the call. The object must be non-null and already held by someone, or
// the Release here would destroy it.
ULONG ReferencesTo(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

// Fixture whose members are ready before a test body runs. The statuses expected of the handles
// made here are 0, because a failed creation would leave m_status negative and later calls through
// it would do nothing.
class Exports : public testing::Test
{
protected:
    /// Calls an export that takes a handle, and tells whether it answered anything; nothing for an export that has no
    /// result.
    struct Call
    {
        // Shown in the trace of a failed expectation, since the calls run from one loop.
        const char* name;
        // Has to cover the highest index that run reads from its texts, because the caller makes
        // the array exactly this long. GetFilename reads t[0] to t[5], hence 6.
        int textCount;
        // Receives both handles and uses the one its export belongs to. A pointer result converts
        // to bool, so a non-null answer counts as true.
        std::function<std::optional<bool>(IDialogs*, IDragDrop*, String* const* texts, int* status)> run;

        /// Runs the export; one with a result must answer 0.
        void ExpectNoAnswer(IDialogs* dialogs, IDragDrop* dragDrop, String* const* texts, int* status) const
        {
            // The condition tests whether there is a result at all, not its value: an optional
            // holding false still enters the branch, and the answer itself is checked inside.
            if (const std::optional<bool> answered = run(dialogs, dragDrop, texts, status))
            {
                EXPECT_FALSE(*answered);
            }
        }
    };

    // Stands after the comma in the lambdas of void exports, so that the call is made first and
    // the lambda still returns an optional.
    static constexpr std::optional<bool> kNoResult = std::nullopt;

    // Table of exports for the status convention. The lambdas use fixture members, so the list
    // must not outlive the test. In that test each run has something to be refused for (no status,
    // a failed status, no handle or a missing text), which is why no dialog is expected to open
    // and why some further arguments can simply be null.
    std::vector<Call> AllCalls()
    {
        return {
            {"ShowDataStoreBrowser", 3,
             [&](auto d, auto, auto t, auto s) {
                 return m_api.ShowDataStoreBrowser(d, t[0], t[1], t[2], s), kNoResult;
             }},
            {"ShowTreeNodeBrowser", 3,
             [&](auto d, auto, auto t, auto s) {
                 return m_api.ShowTreeNodeBrowser(d, m_store.get(), t[0], t[1], t[2], nullptr, s);
             }},
            {"ClearCache", 0, [&](auto d, auto, auto, auto s) { return m_api.ClearCache(d, nullptr, s), kNoResult; }},
            {"VerifyAuthentication", 3,
             [&](auto d, auto, auto t, auto s) {
                 return m_api.VerifyAuthentication(d, nullptr, t[0], t[1], t[2], s), kNoResult;
             }},
            {"EditParameter", 4,
             [&](auto d, auto, auto t, auto s) {
                 return m_api.EditParameter(d, t[0], t[1], t[2], t[3], s), kNoResult;
             }},
            {"LoadParameter", 3,
             [&](auto d, auto, auto t, auto s) { return m_api.LoadParameter(d, t[0], t[1], t[2], s), kNoResult; }},
            {"SaveParameter", 3,
             [&](auto d, auto, auto t, auto s) { return m_api.SaveParameter(d, t[0], t[1], t[2], s), kNoResult; }},
            {"GetFilename", 6,
             [&](auto d, auto, auto t, auto s) {
                 // A valid index keeps a missing text the one thing wrong with the call. The case
                 // of a null index is tested apart, in LetNoExceptionOut.
                 int index = 0;
                 return m_api.GetFilename(d, t[0], &index, t[1], t[2], t[3], t[4], t[5], eFileDialogOpen, s);
             }},
            {"GetDataObject", 0,
             [&](auto, auto d, auto, auto s) { return m_api.GetDataObject(d, m_instance.get(), nullptr, s); }},
            {"CreateContainer", 0,
             [&](auto, auto d, auto, auto s) { return m_api.CreateContainer(d, nullptr, m_environment.get(), s); }},
            {"GetPersistentKey", 0, [&](auto, auto d, auto, auto s) { return m_api.GetPersistentKey(d, nullptr, s); }},
            {"ContainsORVFormat", 0,
             [&](auto, auto d, auto, auto s) { return m_api.ContainsORVFormat(d, nullptr, s); }},
        };
    }

    // Starts from 0, so the export is not skipped for an earlier failure, and returns what the
    // export left there. A result of 0 therefore means that it reported nothing.
    template <class Action>
    static int StatusAfter(Action action)
    {
        int status = 0;
        action(&status);
        return status;
    }

    /// The module's data objects, from each of the three ways to one.
    std::vector<std::pair<const char*, ComPtr<IDataObject>>> DataObjects()
    {
        // The third way goes through automation: a transport collection gets one text entry, so
        // that it is not empty, and is then asked for its DataObject property. The collection is
        // released when this method returns, so the data object has to live on by the reference
        // that Query took.
        const DispatchDriver transport(MakeObject<CTransportDataCollIntExOrv>(CreateTransportDataCollCoreORV()));
        DispatchDriver(transport.Call(L"Add", 1, L"Text").ToObject()).Put(L"Text", L"words");
        return {
            {"porvDragDropGetDataObject",
             Adopt(m_api.GetDataObject(m_dragDrop.get(), m_instance.get(), nullptr, &m_status))},
            {"PutQueryConditions", Adopt(m_dragDrop->PutQueryConditions(MakeConditions().get(), nullptr))},
            {"DataObject", Query<IDataObject>(transport.Get(L"DataObject").value.punkVal)},
        };
    }

    // One condition with operator 0. Its text holds an umlaut, a Greek letter and a '<', so it
    // comes back intact only if both the character encoding and the escaping of markup work on the
    // way.
    static ComPtr<CQueryConditionListImpl> MakeConditions()
    {
        const auto conditions = MakeObject<CQueryConditionListImpl>();
        EXPECT_EQ(conditions->AddCondition(L"Test", L"name", 0, Variant(L"Prüfung <\u03A9>")), S_OK);
        return conditions;
    }

    // The members are initialised in the order of their declaration, and later ones use earlier
    // ones: the instance needs the store, its name needs the instance, and both handles need
    // m_status. Keep that order when adding a member.
    const HostApi m_api;
    const ComPtr<IRuntimeEnvironment> m_environment = TestEnvironment();
    const ComPtr<IRuntimeStore> m_store = OpenSampleStore();
    const ComPtr<IDataCacheInstance> m_instance = InstanceObject(m_store, L"Test", 2);
    // What NamesIn has to give for a container that holds m_instance and nothing else.
    const std::wstring m_instanceName = Exact(Query<IConfigurationNode>(m_instance)->GetText(L"name"));
    // Shared by the calls that are expected to succeed. A failure in one of them stays here and
    // makes the following exports answer nothing, so a check for 0 at the end of a test covers the
    // calls before it.
    int m_status = 0;
    // Holds a reference to m_environment as long as it lives, so tests compare that object's count
    // with a baseline and not with a fixed number.
    const ComPtr<IDialogs> m_dialogs = Adopt(m_api.CreateDialogs(m_environment.get(), &m_status));
    const ComPtr<IDragDrop> m_dragDrop = Adopt(m_api.CreateDragDrop(&m_status));
};

// Runs the whole table through four situations: no status, a status that has already failed,
// missing handles, and one missing text at a time. An export added to AllCalls is covered without
// further code.
TEST_F(Exports, FollowTheStatusConvention)
{
    String text = L"text";
    for (const Call& call : AllCalls())
    {
        SCOPED_TRACE(call.name);
        // The slots share one text, since its content does not matter here. For an export without
        // texts the vector is empty and its data pointer must not be read.
        std::vector<String*> texts(call.textCount, &text);
        call.ExpectNoAnswer(m_dialogs.get(), m_dragDrop.get(), texts.data(), nullptr);

        // An earlier failure has to survive: the handles are valid, the call is still expected to
        // answer nothing, and the -5 must be the same afterwards.
        int status = -5;
        call.ExpectNoAnswer(m_dialogs.get(), m_dragDrop.get(), texts.data(), &status);
        EXPECT_EQ(status, -5);

        // A positive status is no failure, so the export goes ahead, finds its handle missing and
        // replaces the 7 by -1010.
        status = 7;
        call.ExpectNoAnswer(nullptr, nullptr, texts.data(), &status);
        EXPECT_EQ(status, -1010);

        // The loop variable refers to the slot itself, so setting it to null changes the array
        // that the export sees. Each slot is restored before the next is cleared; GetFilename thus
        // runs six times with exactly one text missing.
        for (String*& missing : texts)
        {
            missing = nullptr;
            // The -1007 of the previous round would otherwise make this call a no-op, and the
            // check would pass on the old value.
            status = 0;
            call.ExpectNoAnswer(m_dialogs.get(), m_dragDrop.get(), texts.data(), &status);
            EXPECT_EQ(status, -1007);
            missing = &text;
        }
    }
}

// Covers the refusals first, then a successful creation down to the last reference.
TEST_F(Exports, CreateObjectsThatOfferOnlyTheirOwnInterface)
{
    // The status stays at -5 for both creations below, so neither may make an object. A null
    // status has the same effect, whereas a null environment is an error of its own, -1010.
    int status = -5;
    EXPECT_FALSE(m_api.CreateDialogs(m_environment.get(), &status));
    EXPECT_FALSE(m_api.CreateDragDrop(&status));
    EXPECT_FALSE(m_api.CreateDragDrop(nullptr));
    EXPECT_EQ(StatusAfter([&](int* s) { EXPECT_FALSE(m_api.CreateDialogs(nullptr, s)); }), -1010);

    // Baseline that already contains the reference held by the fixture's m_dialogs.
    const ULONG before = ReferencesTo(m_environment.get());
    status = 7;
    // Kept as a raw pointer so that the test can give back the one reference itself and see the
    // count that remains.
    IDialogs* const dialogs = m_api.CreateDialogs(m_environment.get(), &status);
    // Success does not write to the status, so a positive value put in by the caller is still
    // there.
    EXPECT_EQ(status, 7);
    EXPECT_EQ(ReferencesTo(m_environment.get()), before + 1);
    // The pointers that Query returns are temporaries. They give their references back at the end
    // of the statement, so they do not disturb the count checked below.
    EXPECT_TRUE(Query<IDialogs>(dialogs) && Query<IUnknown>(dialogs) && Query<IDragDrop>(m_dragDrop));
    EXPECT_FALSE(Query<IDataObject>(dialogs) || Query<IDragDrop>(dialogs) || Query<IDialogs>(m_dragDrop));
    // A count of 0 shows that the caller was given exactly one reference. The environment's count
    // must then fall back to the baseline, or the destroyed object would have leaked it.
    EXPECT_EQ(dialogs->Release(), 0u);
    EXPECT_EQ(ReferencesTo(m_environment.get()), before);
}

// A host must get a status, or hv::orv::Exception from a handle's method, whatever its own data
// object does. The four calls on the broken object cover two thrown kinds and two failed writes.
TEST_F(Exports, LetNoExceptionOut)
{
    // Reading throws std::bad_alloc, and querying a format throws a plain character pointer, which
    // no handler for std::exception would catch. The remaining methods fail with E_NOTIMPL, so
    // nothing can be put on this object either.
    struct Thrower final : ComObject<IDataObject>
    {
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { throw std::bad_alloc(); }
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { throw "of no known kind"; }
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    };
    const auto broken = MakeObject<Thrower>();
    IDragDrop* const handle = m_dragDrop.get();

    // Out of memory has its own status, -800, while an exception of no known kind becomes -1001.
    // The two attempts to write end in -1010, the status for an unusable object argument.
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.GetPersistentKey(handle, broken.get(), s); }), -800);
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.ContainsORVFormat(handle, broken.get(), s); }), -1001);
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.GetDataObject(handle, m_instance.get(), broken.get(), s); }), -1010);
    EXPECT_EQ(StatusOf([&] { handle->PutQueryConditions(MakeConditions().get(), broken.get()); }), -1010);

    const String text;
    // Every text is present and the index alone is missing, so the -1007 can come from nothing
    // else.
    const auto withoutIndex = [&](int* s) {
        m_api.GetFilename(m_dialogs.get(), &text, nullptr, &text, &text, &text, &text, &text, eFileDialogOpen, s);
    };
    EXPECT_EQ(StatusAfter(withoutIndex), -1007);
}

// Follows one instance onto a new data object and onto one that the caller supplies, then back
// through its key and through a container.
TEST_F(Exports, PutAnInstanceOnADataObjectAndFindItAgain)
{
    // Without a data object to write to, the export makes one and hands over its only reference,
    // which Adopt takes without adding another.
    const auto made = Adopt(m_api.GetDataObject(m_dragDrop.get(), m_instance.get(), nullptr, &m_status));
    ASSERT_TRUE(made);
    EXPECT_EQ(ReferencesTo(made.get()), 1u);

    const ComPtr<IDataObject> given = CreateDataObject();
    EXPECT_FALSE(m_api.ContainsORVFormat(m_dragDrop.get(), given.get(), &m_status));
    // With a data object supplied, the answer is the same pointer with no reference added. It must
    // not be adopted here: the count stays at 1, and a second release would destroy the object
    // under its owner.
    EXPECT_EQ(m_api.GetDataObject(m_dragDrop.get(), m_instance.get(), given.get(), &m_status), given.get());
    EXPECT_EQ(ReferencesTo(given.get()), 1u);
    EXPECT_TRUE(m_api.ContainsORVFormat(m_dragDrop.get(), given.get(), &m_status));

    // The key comes as a String on the heap that belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<String> key(m_api.GetPersistentKey(m_dragDrop.get(), given.get(), &m_status));
    ASSERT_TRUE(key);
    EXPECT_EQ(Exact(*key), Exact(Query<IConfigurationNode>(m_instance)->GetPersistentKey()));

    const auto found = Adopt(m_api.CreateContainer(m_dragDrop.get(), made.get(), m_environment.get(), &m_status));
    EXPECT_EQ(NamesIn(found.get()), m_instanceName);
    // Also proves that none of the calls above was skipped, since a failure would have stayed in
    // m_status.
    EXPECT_EQ(m_status, 0);
}

// Keeps three causes apart. A null or unsuitable argument gives -1010, a data object without the
// wanted format gives -1005, and a format that is there but cannot be parsed gives -1010 again.
TEST_F(Exports, TellMissingArgumentsFromMissingFormats)
{
    IDragDrop* const handle = m_dragDrop.get();
    const ComPtr<IDataObject> empty = CreateDataObject();

    EXPECT_EQ(StatusAfter([&](int* s) { m_api.GetDataObject(handle, nullptr, nullptr, s); }), -1010);
    // The second argument is not null but a data object where an instance or container is
    // expected, and it is refused with the same status as null.
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.GetDataObject(handle, empty.get(), nullptr, s); }), -1010);
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.ContainsORVFormat(handle, nullptr, s); }), -1010);
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.CreateContainer(handle, empty.get(), nullptr, s); }), -1010);
    EXPECT_EQ(StatusOf([&] { handle->PutQueryConditions(nullptr, empty.get()); }), -1010);
    EXPECT_EQ(StatusOf([&] { handle->GetQueryConditions(nullptr); }), -1010);
    EXPECT_EQ(StatusOf([&] { handle->ContainsQueryConditions(nullptr); }), -1010);

    EXPECT_EQ(StatusAfter([&](int* s) { m_api.GetPersistentKey(handle, empty.get(), s); }), -1005);
    EXPECT_EQ(StatusAfter([&](int* s) { m_api.CreateContainer(handle, empty.get(), m_environment.get(), s); }), -1005);
    EXPECT_EQ(StatusOf([&] { handle->GetQueryConditions(empty.get()); }), -1005);
    // Asking whether a format is there is not an error on an empty object; the answer is simply
    // false.
    EXPECT_FALSE(handle->ContainsQueryConditions(empty.get()) || handle->ContainsKeyListFormat(empty.get()));

    // The format now exists but its markup is never closed, so the same call that gave -1005 above
    // has to give -1010.
    ASSERT_EQ(SetGlobalText(*empty, GetQueryConditionsFormatEtc().cfFormat, L"<broken", GMEM_MOVEABLE), S_OK);
    EXPECT_EQ(StatusOf([&] { handle->GetQueryConditions(empty.get()); }), -1010);
}

// Differs from the export GetDataObject, which returns a supplied object without a new reference.
// PutQueryConditions adds one even for the caller's own object, so its result has to be adopted or
// released in both cases.
TEST_F(Exports, GiveTheCallerAReferenceWithQueryConditions)
{
    const ComPtr<IDataObject> given = CreateDataObject();
    const auto answered = Adopt(m_dragDrop->PutQueryConditions(MakeConditions().get(), given.get()));
    EXPECT_EQ(answered, given);
    // One reference is held by given and one by answered.
    EXPECT_EQ(ReferencesTo(given.get()), 2u);
    EXPECT_TRUE(m_dragDrop->ContainsQueryConditions(given.get()));
    // For a data object made by the call, the returned reference is the sole one, so releasing it
    // leaves 0.
    EXPECT_EQ(m_dragDrop->PutQueryConditions(MakeConditions().get(), nullptr)->Release(), 0u);
}

// A key list can be recognised at any time, but turning it into a container works only between
// Init and Cleanup. The length given with the first literal is needed because its second character
// is a null, at which a plain conversion would stop.
TEST_F(Exports, NeedTheRuntimeForAKeyList)
{
    // The offset of the first key, 4, as two units; the key; and the empty key that ends the list.
    const String list =
        String(L"\4\0", 2) + Query<IConfigurationNode>(m_instance)->GetPersistentKey() + String(1, L'\0');
    const ComPtr<IDataObject> dataObject = CreateDataObject();
    ASSERT_EQ(SetGlobalText(*dataObject, GetNonAbsFormatEtc().cfFormat, list, GMEM_MOVEABLE), S_OK);
    EXPECT_TRUE(m_dragDrop->ContainsKeyListFormat(dataObject.get()));
    // Before Init the format is found, yet the call ends in -1006 and not in the -1005 of a
    // missing format.
    EXPECT_EQ(StatusOf([&] { m_dragDrop->CreateContainerFromKeyList(dataObject.get()); }), -1006);

    m_api.Init();
    // The container is a temporary that is released at the end of this statement, before Cleanup.
    // An EXPECT is used so that a mismatch does not leave the test and skip Cleanup.
    EXPECT_EQ(NamesIn(Adopt(m_dragDrop->CreateContainerFromKeyList(dataObject.get())).get()), m_instanceName);
    m_api.Cleanup();
}

// Sends three instances and one condition through the real clipboard to a second process, then
// reads what the clipboard holds after that process has ended. It needs the peer executable in the
// binary folder and replaces whatever the user had on the clipboard.
TEST_F(Exports, CarryInstancesAndConditionsToAnotherProcessAndBack)
{
    const auto keyOf = [](const auto& instance) { return Query<IConfigurationNode>(instance)->GetPersistentKey(); };
    // The container starts with one key and gets two more, m_instance among them, which makes the
    // 3 that the peer has to report.
    const auto instances = m_environment->CreateContainer(keyOf(InstanceObject(m_store, L"Measurement", 3)));
    instances->AddKeys(std::array{keyOf(InstanceObject(m_store, L"Test", 1)), keyOf(m_instance)});
    const auto copied = Adopt(m_dragDrop->PutQueryConditions(MakeConditions().get(), nullptr));
    // The result can be ignored: it is the pointer passed in, and no reference comes with it.
    m_api.GetDataObject(m_dragDrop.get(), instances.get(), copied.get(), &m_status);
    ASSERT_EQ(OleSetClipboard(copied.get()), S_OK);

    // The data is rendered when the peer asks for it, so this process has to keep taking messages.
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION started{};
    // Only the path is passed, without a command line, so the peer gets no arguments and has to
    // find its data on the clipboard.
    ASSERT_TRUE(CreateProcessW(BinPath(L"test_clipboard_peer.exe").c_str(), nullptr, nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &started));
    // CreateProcessW hands out two handles, and both have to be closed, even though the thread's
    // is not used.
    const UniqueKernelHandle peer(started.hProcess), thread(started.hThread);
    // The wait has a timeout of 0 and merely polls, so that messages are handled between two
    // looks. Blocking on the handle would keep this process from rendering the data, and the peer
    // would wait for it in turn.
    EXPECT_TRUE(
        PumpUntil([&] { return WaitForSingleObject(peer.get(), 0) == WAIT_OBJECT_0; }, std::chrono::minutes(2)));
    // The peer reports its count as its exit code. If it is still running after the two minutes,
    // the code read here is STILL_ACTIVE, 259, and the comparison with 3 fails as well.
    DWORD instancesSeen = 0;
    GetExitCodeProcess(peer.get(), &instancesSeen);
    EXPECT_EQ(static_cast<int>(instancesSeen), 3);

    // Read afresh from the clipboard and not taken from `copied`, so the formats have to work
    // through whatever object OLE answers with.
    ComPtr<IDataObject> pasted;
    ASSERT_EQ(OleGetClipboard(pasted.put()), S_OK);
    const auto answer = Adopt(m_api.CreateContainer(m_dragDrop.get(), pasted.get(), m_environment.get(), &m_status));
    EXPECT_EQ(NamesIn(answer.get()), m_instanceName);

    const auto conditions = Adopt(m_dragDrop->GetQueryConditions(pasted.get()));
    // Has to stop the test on a mismatch, because Item(0) is used below without a check.
    ASSERT_EQ(conditions->Count(), 1);
    Variant value;
    *value.put() = Adopt(conditions->Item(0))->GetValue();
    EXPECT_STREQ(value.bstrVal, L"Prüfung <\u03A9>");
    // Empties the clipboard, so that nothing of this test's data stays there for later tests.
    OleSetClipboard(nullptr);
}

// For seven kinds of medium and both values of the release flag, a medium whose handle or pointer
// is null must be refused with E_INVALIDARG and leave nothing behind.
TEST_F(Exports, DataObjectsTakeNoMediumThatLacksWhatItsKindNames)
{
    const DWORD kinds[] = {TYMED_HGLOBAL, TYMED_FILE,   TYMED_ISTREAM, TYMED_ISTORAGE,
                           TYMED_GDI,     TYMED_MFPICT, TYMED_ENHMF};
    for (const auto& [source, dataObject] : DataObjects())
    {
        ASSERT_TRUE(dataObject) << source;
        for (const DWORD kind : kinds)
        {
            for (const BOOL release : {FALSE, TRUE})
            {
                SCOPED_TRACE(testing::Message() << source << ", medium " << kind << ", release " << release);
                // A bitmap is taken only in a format that has one.
                FORMATETC format{static_cast<CLIPFORMAT>(kind == TYMED_GDI ? CF_BITMAP : CF_PRIVATEFIRST + 3), nullptr,
                                 DVASPECT_CONTENT, -1, kind};
                // Only the kind is set; the rest of the structure is zero, so the handle that the
                // kind promises is null.
                STGMEDIUM empty{kind};
                EXPECT_EQ(dataObject->SetData(&format, &empty, release), E_INVALIDARG);

                // A refused medium must not be stored. The read therefore finds no such format,
                // and the medium passed for the answer keeps its null kind, so there is nothing in
                // it to release.
                StgMedium given;
                EXPECT_EQ(dataObject->GetData(&format, given.put()), DV_E_FORMATETC);
                EXPECT_EQ(given.tymed, static_cast<DWORD>(TYMED_NULL));
            }
        }
    }
}

// Here the handles are not null but useless, which a test for null would let through. The refusal
// must also leave them alone when release is TRUE: they still belong to the owners declared at the
// top and serve again in the next round.
TEST_F(Exports, DataObjectsTakeNoMediumWhoseHandleHoldsNothing)
{
    // A movable block of size 0 has a valid handle but no memory behind it. The other block has 4
    // bytes, fewer than the three LONGs and the handle of a METAFILEPICT need.
    const UniqueGlobal nothing(GlobalAlloc(GMEM_MOVEABLE, 0)), noPicture(GlobalAlloc(GMEM_FIXED, 4));
    // A genuine GDI object of the wrong type. The casts in the table pass it off as a bitmap, a
    // palette and a metafile, so that only a look at the object's type can tell.
    const UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
    const std::tuple<const char*, CLIPFORMAT, STGMEDIUM> media[] = {
        {"a block of size 0", CF_PRIVATEFIRST + 3, {TYMED_HGLOBAL, {.hGlobal = nothing.get()}}},
        {"a brush as a bitmap", CF_BITMAP, {TYMED_GDI, {.hBitmap = reinterpret_cast<HBITMAP>(brush.get())}}},
        {"a brush as a palette", CF_PALETTE, {TYMED_GDI, {.hBitmap = reinterpret_cast<HBITMAP>(brush.get())}}},
        {"a block too small for a picture", CF_METAFILEPICT, {TYMED_MFPICT, {.hMetaFilePict = noPicture.get()}}},
        {"a brush as a metafile",
         CF_ENHMETAFILE,
         {TYMED_ENHMF, {.hEnhMetaFile = reinterpret_cast<HENHMETAFILE>(brush.get())}}},
    };
    for (const auto& [source, dataObject] : DataObjects())
    {
        for (const auto& [what, clipFormat, medium] : media)
        {
            for (const BOOL release : {FALSE, TRUE})
            {
                SCOPED_TRACE(testing::Message() << source << ", " << what << ", release " << release);
                FORMATETC format{clipFormat, nullptr, DVASPECT_CONTENT, -1, medium.tymed};
                // SetData takes a pointer to a medium that is not const, so it works on a copy and
                // the table stays as it is for the next data object.
                STGMEDIUM given = medium;
                EXPECT_EQ(dataObject->SetData(&format, &given, release), E_INVALIDARG);
                StgMedium read;
                EXPECT_EQ(dataObject->GetData(&format, read.put()), DV_E_FORMATETC);
            }
        }
    }
}

namespace
{

/// A host's stream that cannot be cloned, and may fail to read, or to move.
class LoneStream final : public ComObject<IStream>
{
public:
    // Read makes both Read and CopyTo fail, as either one gets at the content; Seek makes only
    // Seek fail. Clone fails for every value, None included.
    enum class Fault
    {
        None,
        Read,
        Seek,
    };

    explicit LoneStream(ComPtr<IStream> stream, Fault fault = Fault::None) : m_stream(std::move(stream)), m_fault(fault)
    {
    }

    HRESULT STDMETHODCALLTYPE Read(void* data, ULONG size, ULONG* read) override
    {
        return m_fault == Fault::Read ? STG_E_READFAULT : m_stream->Read(data, size, read);
    }
    HRESULT STDMETHODCALLTYPE Write(const void* data, ULONG size, ULONG* written) override
    {
        return m_stream->Write(data, size, written);
    }
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override
    {
        return m_fault == Fault::Seek ? STG_E_SEEKERROR : m_stream->Seek(move, origin, position);
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override { return m_stream->SetSize(size); }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER size, ULARGE_INTEGER* read,
                                     ULARGE_INTEGER* written) override
    {
        // Copying reads the source, so a reader that avoids Read by using CopyTo meets the same
        // fault.
        return m_fault == Fault::Read ? STG_E_READFAULT : m_stream->CopyTo(target, size, read, written);
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD flags) override { return m_stream->Commit(flags); }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* status, DWORD flags) override { return m_stream->Stat(status, flags); }
    HRESULT STDMETHODCALLTYPE Clone(IStream** clone) override
    {
        *clone = nullptr;
        // The result is set to null before failing, as COM expects of an output pointer. A data
        // object that wants to give its readers separate streams has to copy the content instead.
        return E_NOTIMPL;
    }

private:
    void* FindInterface(REFIID iid) noexcept override
    {
        // The comparison with either identifier is evaluated before the conditional operator, so
        // both interfaces get the same pointer; IStream derives from ISequentialStream.
        return iid == __uuidof(IStream) || iid == __uuidof(ISequentialStream) ? static_cast<IStream*>(this) : nullptr;
    }

    ComPtr<IStream> m_stream;
    Fault m_fault;
};

/// A stream that holds `content` and stands at its end.
ComPtr<IStream> StreamWith(std::string_view content)
{
    // TRUE lets the stream free its memory block on the last release. Writing leaves the position
    // behind the last byte, 7 for "content", so a reader who does not go back to the start would
    // find nothing.
    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
    ThrowIfFailed(stream->Write(content.data(), static_cast<ULONG>(content.size()), nullptr));
    return stream;
}

/// What is left to read from where the stream stands.
std::string RestOf(IStream& stream)
{
    // Reads in pieces of up to 64 bytes until a read fails or brings nothing. "content" comes as
    // one piece of 7 bytes, followed by an empty read that ends the loop. An error is not told
    // apart from the end, so the caller notices it as missing text.
    std::string content;
    char buffer[64];
    for (ULONG read = 0; SUCCEEDED(stream.Read(buffer, sizeof buffer, &read)) && read > 0;)
        content.append(buffer, read);
    return content;
}

// Moves by 0 from the current place, which changes nothing and reports the position.
ULONGLONG PositionOf(IStream& stream)
{
    ULARGE_INTEGER position{};
    EXPECT_EQ(stream.Seek({}, STREAM_SEEK_CUR, &position), S_OK);
    return position.QuadPart;
}

} // namespace

// Checks that readers are independent of each other and of the host's stream, for a stream that
// can be cloned or not and for both ways of passing ownership.
TEST_F(Exports, DataObjectsGiveEachReaderAStreamOfItsOwnFromItsStart)
{
    // Factories instead of streams, since each round needs a fresh one that stands at its end.
    const std::pair<const char*, std::function<ComPtr<IStream>()>> streams[] = {
        {"a stream", [] { return StreamWith("content"); }},
        {"one that cannot be cloned", [] { return ComPtr<IStream>(MakeObject<LoneStream>(StreamWith("content"))); }},
    };
    FORMATETC format{CF_PRIVATEFIRST + 4, nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    for (const auto& [source, dataObject] : DataObjects())
    {
        for (const auto& [what, make] : streams)
        {
            for (const BOOL release : {FALSE, TRUE})
            {
                SCOPED_TRACE(testing::Message() << source << ", " << what << ", release " << release);
                const ComPtr<IStream> stream = make();
                STGMEDIUM medium{TYMED_ISTREAM, {.pstm = stream.get()}};
                // With release TRUE the data object takes over one reference. The extra one pays
                // for that, so that `stream` is still valid for the position check at the end.
                if (release)
                    stream->AddRef();
                ASSERT_EQ(dataObject->SetData(&format, &medium, release), S_OK);
                // The first reader overwrites its stream with seven other characters, just as many
                // as "content" has. The second still has to read "content", which fails if both
                // were given the same bytes.
                for (int reader = 1; reader <= 2; ++reader)
                {
                    StgMedium read;
                    ASSERT_EQ(dataObject->GetData(&format, read.put()), S_OK);
                    ASSERT_TRUE(read.tymed == TYMED_ISTREAM && read.pstm);
                    EXPECT_EQ(RestOf(*read.pstm), "content") << "reader " << reader;
                    ASSERT_EQ(read.pstm->Seek({}, STREAM_SEEK_SET, nullptr), S_OK);
                    EXPECT_EQ(read.pstm->Write("CHANGED", 7, nullptr), S_OK);
                }
                // The host's own stream still stands at its end: neither storing it nor the two
                // readers may have moved it.
                EXPECT_EQ(PositionOf(*stream), 7u);
            }
        }
    }
}

// A medium that cannot be read later has to be refused by SetData itself, not by the GetData of
// some reader afterwards. The test also keeps count of who owns the medium after the refusal.
TEST_F(Exports, DataObjectsRefuseAtOnceWhatTheyCouldNotHandOut)
{
    const ComPtr<IStream> unreadable = MakeObject<LoneStream>(StreamWith("content"), LoneStream::Fault::Read);
    const ComPtr<IStream> unmovable = MakeObject<LoneStream>(StreamWith("content"), LoneStream::Fault::Seek);
    // Factories again: the file name is allocated anew for each round because the round frees it,
    // while the two streams are shared and merely counted.
    const std::pair<const char*, std::function<STGMEDIUM()>> media[] = {
        {"a stream that cannot be read",
         [&] {
             return STGMEDIUM{TYMED_ISTREAM, {.pstm = unreadable.get()}};
         }},
        {"a stream that cannot be moved",
         [&] {
             return STGMEDIUM{TYMED_ISTREAM, {.pstm = unmovable.get()}};
         }},
        {"a file without a name",
         [] {
             // Allocated with the COM task allocator, as a file name in an STGMEDIUM must be, and
             // just large enough for the terminator. The pointer is valid but the name is empty.
             const auto name = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof(wchar_t)));
             *name = L'\0';
             return STGMEDIUM{TYMED_FILE, {.lpszFileName = name}};
         }},
    };
    // Numbers the formats. Three data objects, three media and two flags make 18 rounds, which use
    // CF_PRIVATEFIRST + 6 to + 23, clear of the + 3 and + 4 of the tests above.
    int cases = 0;
    for (const auto& [source, dataObject] : DataObjects())
    {
        for (const auto& [what, make] : media)
        {
            for (const BOOL release : {FALSE, TRUE})
            {
                SCOPED_TRACE(testing::Message() << source << ", " << what << ", release " << release);
                STGMEDIUM medium = make();
                const bool isStream = medium.tymed == TYMED_ISTREAM;
                if (isStream && release)
                    medium.pstm->AddRef();
                // Taken after the extra reference was added, so that it is the count the caller
                // has when SetData is called.
                const ULONG references = isStream ? ReferencesTo(medium.pstm) : 0;
                // A format of its own, so that what an earlier case left cannot answer for this one.
                FORMATETC format{static_cast<CLIPFORMAT>(CF_PRIVATEFIRST + 5 + ++cases), nullptr, DVASPECT_CONTENT, -1,
                                 medium.tymed};

                const HRESULT result = dataObject->SetData(&format, &medium, release);
                EXPECT_TRUE(FAILED(result)) << "SetData answered 0x" << std::hex << result;
                StgMedium read;
                EXPECT_EQ(dataObject->GetData(&format, read.put()), DV_E_FORMATETC);
                // If SetData did accept the medium, it now owns it, and releasing it here would be
                // a second release. The test has already failed by then and merely goes on to the
                // next round.
                if (SUCCEEDED(result) && release)
                    continue;

                // Refused, the medium is still the caller's.
                if (isStream)
                {
                    // Compared before the extra reference is given back, so both counts include
                    // it. A difference would mean that the refusing object kept or dropped a
                    // reference.
                    EXPECT_EQ(ReferencesTo(medium.pstm), references);
                    if (release)
                        medium.pstm->Release();
                }
                else
                    CoTaskMemFree(medium.lpszFileName);
            }
        }
    }
}

// A metafile picture is a global block that contains a second handle, the metafile. Copying just
// the block would share that handle, so the test lets the source go and reads twice.
TEST_F(Exports, DataObjectsHandOutTheMetafilePictureThatTheyTake)
{
    for (const auto& [source, dataObject] : DataObjects())
    {
        for (const BOOL release : {FALSE, TRUE})
        {
            SCOPED_TRACE(testing::Message() << source << ", release " << release);
            // A line in a picture 2 by 3 centimetres large.
            const HDC drawing = CreateMetaFileW(nullptr);
            MoveToEx(drawing, 0, 0, nullptr);
            LineTo(drawing, 100, 50);
            const HMETAFILE metafile = CloseMetaFile(drawing);
            // The first call, without a buffer, answers the size, and the second fills it. The
            // bits are saved now because the metafile may be gone once SetData has taken the
            // medium.
            std::vector<BYTE> bits(GetMetaFileBitsEx(metafile, 0, nullptr));
            ASSERT_FALSE(bits.empty());
            GetMetaFileBitsEx(metafile, static_cast<UINT>(bits.size()), bits.data());
            const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
            *static_cast<METAFILEPICT*>(GlobalLock(block)) = {MM_ANISOTROPIC, 2000, 3000, metafile};
            GlobalUnlock(block);

            STGMEDIUM medium{TYMED_MFPICT, {.hMetaFilePict = block}};
            FORMATETC format{CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
            // From here on the owner of the block and its metafile depends on the flag and on the
            // result.
            const HRESULT result = dataObject->SetData(&format, &medium, release);
            // Without release, or after a refusal, the medium is still the test's. It is freed
            // before the ASSERT below, which would otherwise leave the function and leak it, and
            // before the readers, so they depend on the data object's own copy.
            if (!release || FAILED(result))
                ReleaseStgMedium(&medium);
            ASSERT_EQ(result, S_OK);

            // The medium of the first reader goes out of scope before the second one asks, so a
            // metafile shared between them would not be enough.
            for (int reader = 1; reader <= 2; ++reader)
            {
                StgMedium read;
                ASSERT_EQ(dataObject->GetData(&format, read.put()), S_OK) << "reader " << reader;
                ASSERT_EQ(read.tymed, static_cast<DWORD>(TYMED_MFPICT));
                const LockedGlobal locked(read.hMetaFilePict);
                // At least, not exactly, since a global block may be larger than what was asked
                // for.
                ASSERT_GE(locked.bytes().size(), sizeof(METAFILEPICT));
                METAFILEPICT picture{};
                std::memcpy(&picture, locked.bytes().data(), sizeof picture);
                EXPECT_EQ(std::tuple(picture.mm, picture.xExt, picture.yExt), std::tuple(MM_ANISOTROPIC, 2000, 3000));
                // The handles may differ, so the comparison is of the recorded drawing, fetched
                // with the same two calls as for the original.
                std::vector<BYTE> readBits(GetMetaFileBitsEx(picture.hMF, 0, nullptr));
                GetMetaFileBitsEx(picture.hMF, static_cast<UINT>(readBits.size()), readBits.data());
                EXPECT_EQ(readBits, bits);
            }
        }
    }
}

// A key format that is present but empty must give -1007, the status of a malformed key, and
// neither -1005 for a missing format nor a successful empty answer.
TEST_F(Exports, AnEmptyKeyIsAMalformedOne)
{
    /// A host's data object whose key format holds one block, made anew for each reader.
    struct KeyHolder final : ComObject<IDataObject>
    {
        explicit KeyHolder(std::function<HGLOBAL()> make) : block(std::move(make)) {}
        std::function<HGLOBAL()> block;

        // Answers a single format and refuses the others, so that no other format can supply the
        // key. A null block is still reported with S_OK, which puts the burden of checking the
        // handle on the reader.
        HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) noexcept override
        {
            if (format->cfFormat != GetAddressBeamStreamFormatEtc().cfFormat)
                return DV_E_FORMATETC;
            *medium = {TYMED_HGLOBAL};
            medium->hGlobal = block();
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) noexcept override { return E_NOTIMPL; }
        // Claims to have any format, so a reader that asks first is not turned away before it gets
        // to the block.
        HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) noexcept override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) noexcept override
        {
            return E_NOTIMPL;
        }
        HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) noexcept override { return E_NOTIMPL; }
    };
    // The order matters: the last loop takes the first three, which have no text at all, and
    // leaves out the one with a wrong text. The blocks written or zeroed here are GMEM_FIXED,
    // whose handle is the address itself, so they need no lock.
    const std::pair<const char*, std::function<HGLOBAL()>> blocks[] = {
        {"an empty text", [] { return GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, sizeof(wchar_t)); }},
        {"a null block", []() -> HGLOBAL { return nullptr; }},
        {"a block of size 0", [] { return GlobalAlloc(GMEM_MOVEABLE, 0); }},
        {"a malformed key",
         [] {
             // The size includes the terminator: four characters of two bytes make 8.
             const HGLOBAL block = GlobalAlloc(GMEM_FIXED, sizeof L"bad");
             std::memcpy(block, L"bad", sizeof L"bad");
             return block;
         }},
    };
    for (const auto& [what, block] : blocks)
    {
        SCOPED_TRACE(what);
        const auto dataObject = MakeObject<KeyHolder>(block);
        int status = 0;
        // All four blocks lead to -1007, and no container may come with it.
        const auto container =
            Adopt(m_api.CreateContainer(m_dragDrop.get(), dataObject.get(), m_environment.get(), &status));
        EXPECT_FALSE(container);
        EXPECT_EQ(status, -1007);
    }
    // Asking for the key alone is tested with the empty blocks; "bad" is a text, so it does not
    // belong to this case.
    for (const auto& [what, block] : std::span(blocks).first(3))
    {
        SCOPED_TRACE(what);
        int status = 0;
        const std::unique_ptr<String> key(
            m_api.GetPersistentKey(m_dragDrop.get(), MakeObject<KeyHolder>(block).get(), &status));
        EXPECT_FALSE(key);
        EXPECT_EQ(status, -1007);
    }
}

namespace
{

/// Query conditions as a host might make them.
class HostConditions final : public ComObject<IQueryConditionList>
{
public:
    struct Condition final : ComObject<IQueryCondition>
    {
        // Takes the VARIANT as it is, without copying what it points to. Strings and variables
        // behind it have to outlive the condition.
        Condition(String entityName, String attributeName, int code, const VARIANT& given)
            : entity(std::move(entityName)), attribute(std::move(attributeName)), operatorCode(code), value(given)
        {
        }
        String entity;
        String attribute;
        int operatorCode;
        VARIANT value;

        String STDMETHODCALLTYPE GetEntity() override { return entity; }
        String STDMETHODCALLTYPE GetAttribute() override { return attribute; }
        int STDMETHODCALLTYPE GetOperator() noexcept override { return operatorCode; }
        /// As given: a reference stays one, which the caller's clearing leaves alone.
        VARIANT STDMETHODCALLTYPE GetValue() noexcept override
        {
            // VariantCopy copies the reference of a VT_BYREF value and does not follow it, so the
            // module under test gets to see the type the host gave.
            VARIANT copy{};
            VariantCopy(&copy, &value);
            return copy;
        }
        // Hands out the one interface of this class; an identifier it does not know gives null.
        void* FindInterface(REFIID iid) noexcept override
        {
            return iid == __uuidof(IQueryCondition) ? static_cast<IQueryCondition*>(this) : nullptr;
        }
    };

    // Short form for tests in which the names do not matter. Both names are filled in, because an
    // unnamed condition is a reason for refusal in itself.
    void Add(int operatorCode, const VARIANT& value) { Add(L"Test", L"value", operatorCode, value); }

    void Add(const String& entity, const String& attribute, int operatorCode, const VARIANT& value)
    {
        m_conditions.push_back(MakeObject<Condition>(entity, attribute, operatorCode, value));
    }

    int STDMETHODCALLTYPE Count() noexcept override { return static_cast<int>(m_conditions.size()); }
    // Moves the cursor after taking the item. Past the end Item answers null, which is how a
    // caller knows that the list is over.
    IQueryCondition* STDMETHODCALLTYPE Next() noexcept override { return Item(m_cursor++); }
    IQueryCondition* STDMETHODCALLTYPE Item(unsigned index) noexcept override
    {
        // Copies the pointer, which adds a reference, and detaches the copy, so the caller owns
        // what it gets and the list keeps its own. An index out of range gives null.
        return index < m_conditions.size() ? ComPtr<IQueryCondition>(m_conditions[index]).detach() : nullptr;
    }
    void STDMETHODCALLTYPE Reset() noexcept override { m_cursor = 0; }

private:
    void* FindInterface(REFIID iid) noexcept override
    {
        return iid == __uuidof(IQueryConditionList) ? static_cast<IQueryConditionList*>(this) : nullptr;
    }

    std::vector<ComPtr<Condition>> m_conditions;
    // Index of the condition that Next answers with; Reset sets it back to the first.
    unsigned m_cursor = 0;
};

// Starts from a zeroed VARIANT, sets the type and lets `assign` fill in the matching member of the
// union. The type and the member have to be kept in step by the caller.
VARIANT Of(VARTYPE type, auto assign)
{
    VARIANT value{};
    value.vt = type;
    assign(value);
    return value;
}

} // namespace

// The first half sends values that have an exact counterpart in the transferred form, the second
// half those that have none. One condition that cannot travel has to stop the whole list, not just
// drop out of it.
TEST_F(Exports, QueryConditionsComeBackAsTheHostGaveThemOrNotAtAll)
{
    // These variables are the targets of the VT_BYREF values below and have to stay alive until
    // the list has been written.
    LONG referred = 7;
    BSTR text = SysAllocString(L"referred");
    Variant inner(L"inner");
    // Beside each value stands "type:text" as it is expected back. Small integers become type 3,
    // floats and 64-bit integers type 5, and references arrive as what they refer to. 1 << 60 and
    // the smallest LONGLONG are powers of two in size, which a double holds exactly even beyond
    // 2^53; their text shows 15 digits.
    const std::pair<VARIANT, const wchar_t*> kept[] = {
        {Of(VT_I2, [](auto& v) { v.iVal = -3; }), L"3:-3"},
        {Of(VT_UI1, [](auto& v) { v.bVal = 200; }), L"3:200"},
        {Of(VT_R4, [](auto& v) { v.fltVal = 0.5f; }), L"5:0.5"},
        {Of(VT_I8, [](auto& v) { v.llVal = -5000000000; }), L"5:-5000000000"},
        {Of(VT_UI8, [](auto& v) { v.ullVal = 1ull << 60; }), L"5:1.15292150460685E+18"},
        {Of(VT_I8, [](auto& v) { v.llVal = std::numeric_limits<LONGLONG>::min(); }), L"5:-9.22337203685478E+18"},
        {Of(VT_BYREF | VT_I4, [&](auto& v) { v.plVal = &referred; }), L"3:7"},
        {Of(VT_BYREF | VT_BSTR, [&](auto& v) { v.pbstrVal = &text; }), L"8:referred"},
        {Of(VT_BYREF | VT_VARIANT, [&](auto& v) { v.pvarVal = &inner; }), L"8:inner"},
    };
    const auto host = MakeObject<HostConditions>();
    for (const auto& [value, shown] : kept)
        host->Add(16, value);

    // The data object in between is a temporary that is gone after this statement, so the list
    // read from it has to stand on its own.
    const auto conditions =
        Adopt(m_dragDrop->GetQueryConditions(Adopt(m_dragDrop->PutQueryConditions(host.get(), nullptr)).get()));
    std::vector<std::wstring> read, expected;
    while (const auto condition = Adopt(conditions->Next()))
    {
        Variant value;
        *value.put() = condition->GetValue();
        // Type and text in one string, so a value that comes back with the right digits but the
        // wrong type is noticed too.
        read.push_back(Exact(FormatString(L"%u:", value.vt) + VariantToStringBase(value)));
        EXPECT_EQ(condition->GetOperator(), 16);
    }
    for (const auto& [value, shown] : kept)
        expected.emplace_back(shown);
    EXPECT_EQ(read, expected);

    // CY counts ten-thousandths, so this is 1.2345.
    CY money{};
    money.int64 = 12345;
    // The first two have a harmless value and an operator that is refused. The others have an
    // accepted operator with a value that would be lost or changed: NaN and infinities, 2^53 + 1 =
    // 9007199254740993 and 2^64 - 1, which no double holds exactly, a currency, and a NaN behind a
    // reference.
    const std::pair<int, VARIANT> refused[] = {
        {6, Of(VT_I4, [](auto& v) { v.lVal = 1; })},
        {99, Of(VT_I4, [](auto& v) { v.lVal = 1; })},
        {0, Of(VT_R8, [](auto& v) { v.dblVal = std::numeric_limits<double>::quiet_NaN(); })},
        {0, Of(VT_R8, [](auto& v) { v.dblVal = std::numeric_limits<double>::infinity(); })},
        {0, Of(VT_R4, [](auto& v) { v.fltVal = -std::numeric_limits<float>::infinity(); })},
        {0, Of(VT_I8, [](auto& v) { v.llVal = (1ll << 53) + 1; })},
        {0, Of(VT_UI8, [](auto& v) { v.ullVal = std::numeric_limits<ULONGLONG>::max(); })},
        {0, Of(VT_CY, [&](auto& v) { v.cyVal = money; })},
        {0, Of(VT_BYREF | VT_R8,
               [](auto& v) {
                   // Static because the VARIANT keeps its address after the lambda has returned.
                   static double nan = std::numeric_limits<double>::quiet_NaN();
                   v.pdblVal = &nan;
               })},
    };
    // Each after a condition that travels, so that the whole list is refused for one of them.
    const auto expectRefused = [&](const String& entity, const String& attribute, int operatorCode,
                                   const VARIANT& value) {
        // The first condition, a null BSTR with operator 0, is acceptable, so the refusal has to
        // come from the second.
        const auto one = MakeObject<HostConditions>();
        one->Add(0, Of(VT_BSTR, [](auto& v) { v.bstrVal = nullptr; }));
        one->Add(entity, attribute, operatorCode, value);
        const ComPtr<IDataObject> given = CreateDataObject();
        EXPECT_EQ(StatusOf([&] { m_dragDrop->PutQueryConditions(one.get(), given.get()); }), -1010);
        // The data object must be untouched, which shows that the list is checked in full before
        // any of it is stored.
        EXPECT_FALSE(m_dragDrop->ContainsQueryConditions(given.get()));
    };
    for (const auto& [operatorCode, value] : refused)
    {
        SCOPED_TRACE(testing::Message() << "operator " << operatorCode << ", type " << value.vt);
        expectRefused(L"Test", L"value", operatorCode, value);
    }
    // The reader drops a condition without a name, so it would not come back.
    const std::pair<const wchar_t*, const wchar_t*> unnamed[] = {{L"", L"value"}, {L"Test", L""}, {L"", L""}};
    for (const auto& [entity, attribute] : unnamed)
    {
        SCOPED_TRACE(testing::Message() << "entity \"" << entity << "\", attribute \"" << attribute << "\"");
        expectRefused(entity, attribute, 0, Of(VT_I4, [](auto& v) { v.lVal = 1; }));
    }
    // Freed last, since a condition in `host` refers to this variable.
    SysFreeString(text);
}

// A date comes back as an automation object and not as VT_DATE, so the test asks that object for
// its date. Dates without an exact counterpart in whole seconds, or outside the range of years,
// are refused.
TEST_F(Exports, AHostsDateTravelsAsATimeOrNotAtAll)
{
    const auto host = MakeObject<HostConditions>();
    // In an automation date the whole part counts days from 30 December 1899 and the fraction is
    // the time of day regardless of the sign, so -1.25 is 6 o'clock on the 29th.
    DATE referred = -1.25;
    host->Add(0, Of(VT_DATE, [](auto& v) { v.date = 45000.5; }));
    host->Add(0, Of(VT_BYREF | VT_DATE, [&](auto& v) { v.pdate = &referred; }));
    // The last second of 31 December 9999, the upper end of what a date can say.
    host->Add(0, Of(VT_DATE, [](auto& v) { v.date = 2958465 + 86399.0 / 86400; }));
    // Before the epoch the time of day counts forward: each of these is a moment of 30 December 1899, which reads
    // back as the date after the epoch that names it.
    host->Add(0, Of(VT_DATE, [](auto& v) { v.date = -0.5; }));
    // Day 0 with the time 0.25, thus 6 o'clock on 30 December 1899, the same moment as 0.25. That
    // positive number is what the comparison below expects.
    host->Add(0, Of(VT_DATE, [](auto& v) { v.date = -0.25; }));
    host->Add(0, Of(VT_DATE, [](auto& v) { v.date = -1.0 / 86400; }));
    ComPtr<IDataObject> written;
    // The assertion comes before the reading, as there would be no data object to read from if one
    // of the six dates had been refused.
    ASSERT_EQ(StatusOf([&] { written = Adopt(m_dragDrop->PutQueryConditions(host.get(), nullptr)); }), 0);
    const auto conditions = Adopt(m_dragDrop->GetQueryConditions(written.get()));
    std::vector<std::pair<VARTYPE, double>> read;
    while (const auto condition = Adopt(conditions->Next()))
    {
        Variant value;
        *value.put() = condition->GetValue();
        // Member 10 of the returned object is expected to give the VT_DATE. A value that is no
        // object, or a member of another type, ends up as a mismatch in the comparison and not as
        // a crash of the type check.
        const DispatchResult date = DispatchDriver(value.vt == VT_DISPATCH ? value.pdispVal : nullptr).Get(10);
        read.emplace_back(value.vt, date.value.vt == VT_DATE ? date.value.date : -1e9);
    }
    // -1.25 keeps its sign because its day is not 0. The three dates between -1 and 0 come back
    // positive, e.g. -0.5 as 0.5, both being noon of day 0.
    EXPECT_EQ(read, (std::vector<std::pair<VARTYPE, double>>{{VT_DISPATCH, 45000.5},
                                                             {VT_DISPATCH, -1.25},
                                                             {VT_DISPATCH, 2958465 + 86399.0 / 86400},
                                                             {VT_DISPATCH, 0.5},
                                                             {VT_DISPATCH, 0.25},
                                                             {VT_DISPATCH, 1.0 / 86400}}));

    // A date that the 23 digits of a time do not give back, and references to nothing.
    const VARIANT refused[] = {
        Of(VT_DATE, [](auto& v) { v.date = std::numeric_limits<double>::quiet_NaN(); }),
        Of(VT_DATE, [](auto& v) { v.date = -std::numeric_limits<double>::infinity(); }),
        Of(VT_DATE, [](auto& v) { v.date = 1e300; }),
        Of(VT_DATE, [](auto& v) { v.date = -700000; }),
        Of(VT_DATE, [](auto& v) { v.date = 3e6; }),
        Of(VT_DATE, [](auto& v) { v.date = 45000.5 + 0.25 / 86400; }),
        Of(VT_DATE, [](auto& v) { v.date = -0.5 - 0.25 / 86400; }),
        Of(VT_BYREF | VT_I4, [](auto& v) { v.plVal = nullptr; }),
        Of(VT_BYREF | VT_VARIANT, [](auto& v) { v.pvarVal = nullptr; }),
        Of(VT_BYREF | VT_BSTR, [](auto& v) { v.pbstrVal = nullptr; }),
    };
    // Each is refused alone on a data object of its own. 3e6 lies beyond day 2958465, the end of
    // the year 9999, and -700000 before the year 1; the two dates with 0.25 / 86400 are a quarter
    // of a second past noon, which whole seconds cannot express.
    for (const VARIANT& value : refused)
    {
        SCOPED_TRACE(testing::Message() << "type " << value.vt << ", date " << value.date);
        const auto one = MakeObject<HostConditions>();
        one->Add(0, value);
        const ComPtr<IDataObject> given = CreateDataObject();
        EXPECT_EQ(StatusOf([&] { m_dragDrop->PutQueryConditions(one.get(), given.get()); }), -1010);
        EXPECT_FALSE(m_dragDrop->ContainsQueryConditions(given.get()));
    }
}

// Refuses one allocation after the other and demands that an operation either reports -800 or ends
// as it usually does. Any exception other than hv::orv::Exception is not caught here and fails the
// test.
TEST_F(Exports, TellOfRunningOutOfMemoryAsTheirOwnException)
{
    /// A host's list whose end never comes.
    class Endless final : public ComObject<IQueryConditionList>
    {
    public:
        // Claims one condition, while Next keeps making new ones. Code that walks the list by Next
        // collects them until memory runs out.
        int STDMETHODCALLTYPE Count() noexcept override { return 1; }
        IQueryCondition* STDMETHODCALLTYPE Next() noexcept override { return Item(0); }
        IQueryCondition* STDMETHODCALLTYPE Item(unsigned) noexcept override
        {
            // A new condition per call, with the caller as its only owner, so that the list itself
            // does not grow.
            return MakeObject<HostConditions::Condition>(L"Test", L"value", 0, Variant(1).detach()).detach();
        }
        void STDMETHODCALLTYPE Reset() noexcept override {}

    private:
        void* FindInterface(REFIID iid) noexcept override
        {
            return iid == __uuidof(IQueryConditionList) ? static_cast<IQueryConditionList*>(this) : nullptr;
        }
    };
    const auto endless = MakeObject<Endless>();
    // Shared by the operations, whose order therefore matters: the second puts conditions here for
    // the third to read, and GetDataObject puts the instance here whose key the later ones ask
    // for.
    const ComPtr<IDataObject> given = CreateDataObject();
    const String name = L"no such store";
    String storeType, parameters;
    // What each answers when memory does not run out. The list without an end has no such answer, and memory stays
    // short for it, or it would go on taking memory once the one refusal had been borne.
    const std::tuple<const char*, int, std::function<void()>> operations[] = {
        {"PutQueryConditions with no end", -800,
         [&] { Adopt(m_dragDrop->PutQueryConditions(endless.get(), given.get())); }},
        {"PutQueryConditions", 0, [&] { Adopt(m_dragDrop->PutQueryConditions(MakeConditions().get(), given.get())); }},
        {"GetQueryConditions", 0, [&] { Adopt(m_dragDrop->GetQueryConditions(given.get())); }},
        {"GetDataObject", 0, [&] { m_dragDrop->GetDataObject(m_instance.get(), given.get()); }},
        {"GetPersistentKey", 0, [&] { m_dragDrop->GetPersistentKey(given.get()); }},
        {"LoadDataStoreParameter", -4125, [&] { m_dialogs->LoadDataStoreParameter(name, storeType, parameters); }},
        {"porvDragDropGetPersistentKey", 0,
         [&] {
             // The export reports a failure in its status, so it is turned into an exception here
             // and the loop can treat it like the methods. Deleting is harmless when the answer is
             // null.
             int status = 0;
             delete m_api.GetPersistentKey(m_dragDrop.get(), given.get(), &status);
             if (status < 0)
                 throw hv::orv::Exception(L"", status);
         }},
    };
    Shortage shortage;
    // Numbers 1 to 200 are tried singly, then doubled up to 51200, which keeps the endless list at
    // 208 rounds. The other operations stop at the first number they no longer reach; that last
    // round ran undisturbed, so what it stored is there for the operations after it.
    for (const auto& [what, usual, operation] : operations)
    {
        // Memory runs out at one allocation of the module after the other.
        for (long number = 1; number < 100000; number = number < 200 ? number + 1 : number * 2)
        {
            SCOPED_TRACE(testing::Message() << what << ", allocation " << number << " refused");
            int status = 0;
            // A status of -800 as the usual result marks the list without an end, the one case
            // where memory must stay short.
            shortage.Begin(number, usual == -800 ? Shortage::Kind::Lasting : Shortage::Kind::Passing);
            try
            {
                operation();
            }
            catch (const hv::orv::Exception& exception)
            {
                status = exception.GetCode();
            }
            // Ended before anything is checked, so that the checks and their messages do not run
            // under the shortage.
            shortage.End();
            // The operation made fewer allocations than `number`, so higher numbers would test
            // nothing new.
            if (!shortage.HasStruck())
                break;
            if (status != -800)
            {
                // Any status but -800 is accepted only if it is the usual one, meaning that the
                // refusal was borne and the operation still finished. LoadDataStoreParameter may
                // thus give -4125, as its store does not exist, but not 0.
                EXPECT_EQ(status, usual) << Shortage::Describe();
            }
        }
    }
}

// Puts hand-written markup on a data object, as another program would, and reads it through
// GetQueryConditions. A number that does not fit its type becomes no value: 2147483648 is one more
// than a 32-bit integer holds, while -2147483648 is just within range. Blanks before a number and
// text after it are tolerated, so " 42 apples" gives 42.
TEST_F(Exports, NumbersFromAnotherProgramsConditionsAreTheirOwnOrNone)
{
    // Type 3 is a 32-bit integer, type 5 a double; "1" stands for no value, written as VT_NULL.
    const std::pair<const wchar_t*, const wchar_t*> values[] = {
        {L"<value type='5'>NaN</value>", L"1:"},
        {L"<value type='5'>INF</value>", L"1:"},
        {L"<value type='5'>-INF</value>", L"1:"},
        {L"<value type='5'>1e999</value>", L"1:"},
        // The names that C runtimes write for these, with blanks before them as before any number.
        {L"<value type='5'> NaN</value>", L"1:"},
        {L"<value type='5'>Infinity</value>", L"1:"},
        {L"<value type='5'>-infinity</value>", L"1:"},
        {L"<value type='5'>-nan(ind)</value>", L"1:"},
        {L"<value type='5'>nan(123)</value>", L"1:"},
        {L"<value type='5'>1.#INF</value>", L"1:"},
        {L"<value type='5'>-1.#IND</value>", L"1:"},
        {L"<value type='5'>1.#QNAN</value>", L"1:"},
        {L"<value type='5'> -2.5</value>", L"5:-2.5"},
        {L"<value type='5'>-2.5e3</value>", L"5:-2500"},
        {L"<value type='3'>99999999999</value>", L"1:"},
        {L"<value type='3'>-99999999999</value>", L"1:"},
        {L"<value type='3'>2147483648</value>", L"1:"},
        {L"<value type='3'>99999999999999999999999999</value>", L"1:"},
        {L"<value type='3'>2147483647</value>", L"3:2147483647"},
        {L"<value type='3'>-2147483648</value>", L"3:-2147483648"},
        {L"<value type='3'> 42 apples</value>", L"3:42"},
    };
    // The 21 values go into one document. A bad number must cost neither its own condition nor the
    // others, or the two lists compared at the end would differ in length.
    String text = L"<queryconditions>";
    for (const auto& [value, expected] : values)
        text += String(L"<querycondition><entity>Test</entity><attribute>value</attribute><operator>0</operator>") +
                value + L"</querycondition>";
    text += L"</queryconditions>";
    const ComPtr<IDataObject> pasted = CreateDataObject();
    ASSERT_EQ(SetGlobalText(*pasted, GetQueryConditionsFormatEtc().cfFormat, text, GMEM_MOVEABLE), S_OK);

    const auto conditions = Adopt(m_dragDrop->GetQueryConditions(pasted.get()));
    std::vector<std::wstring> read, expected;
    while (const auto condition = Adopt(conditions->Next()))
    {
        Variant value;
        *value.put() = condition->GetValue();
        // VT_NULL is type 1 and has an empty text, hence the bare "1:" in the table.
        read.push_back(Exact(FormatString(L"%u:", value.vt) + VariantToStringBase(value)));
    }
    for (const auto& [value, result] : values)
        expected.emplace_back(result);
    EXPECT_EQ(read, expected);
}

// Goes through a file that is missing, one that can merely be noted for later, and one that is
// registered by starting a program.
TEST_F(Exports, RegisterAnExistingOvxFileAfterAsking)
{
    const TempFolder folder;
    const String file = folder.Path(L"importlet.ovx");
    // Neither a path without a file nor a folder is acceptable, and both give the status of a bad
    // text argument, -1007.
    EXPECT_EQ(StatusOf([&] { m_dialogs->RegisterOvxFile(file); }), -1007);
    EXPECT_EQ(StatusOf([&] { m_dialogs->RegisterOvxFile(L"."); }), -1007);

    // One character is enough to make the file exist. The temporary stream closes it at the end of
    // the statement, before it is used.
    std::ofstream(file.c_str()).put('x');
    const ScratchRegistry machine(HKEY_LOCAL_MACHINE);
    // With no program folder set in the registry yet, the answer is false and not an exception,
    // and the path of the file is recorded for a deferred registration.
    EXPECT_FALSE(m_dialogs->RegisterOvxFile(file));
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, L"Software\\Halvern\\Common\\ORVDeferredRegistration", L"orv_internal"),
              Exact(file));

    // From here on the folder of programs is known, so the same call is expected to succeed and to
    // answer true.
    SetRegistryText(HKEY_LOCAL_MACHINE, kInstallKey, kBinDirValue, BinPath(L"test_complete"));
    // The variables are passed on to child processes by inheritance, so they have to be set before
    // the call. The .ovx file itself serves as the log, which saves a second temporary file.
    SetEnvironmentVariableW(L"FAKE_LOG", file.c_str());
    SetEnvironmentVariableW(L"FAKE_EXIT_CODE", L"0");
    EXPECT_TRUE(m_dialogs->RegisterOvxFile(file));
    // A null value removes a variable, so that processes started by later tests do not inherit it.
    SetEnvironmentVariableW(L"FAKE_LOG", nullptr);
    SetEnvironmentVariableW(L"FAKE_EXIT_CODE", nullptr);

    std::string commandLine;
    std::getline(std::ifstream(file.c_str()), commandLine);
    // The blanks on both sides make sure that /ask is a switch of its own and not part of a path.
    EXPECT_NE(commandLine.find(" /ask "), std::string::npos);
}

} // namespace
