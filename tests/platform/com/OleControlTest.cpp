/*
 * Drives the sample control through COM as a container would: registration, identity, hosting,
 * events, saved state and property pages. The fixture builds on SampleServer, which registers the
 * library before each test and afterwards expects it to be ready to unload, so a test must let go
 * of every reference it takes. The tests of saved state share one pair of helpers: one changes a
 * new control's properties, the other checks a second control that has loaded them. Hosted tests
 * reach the control's edit field by its window handle and compare what the user would see with
 * what the properties report.
 */
#include "platform/com/SampleServer.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/ScratchRegistry.h"
#include "support/Screen.h"
#include "support/TextBag.h"

#include "base/Guard.h"
#include "base/com/RefCounted.h"

#include <winkit/Font.h>
#include <winkit/OleFont.h>

#include <map>

namespace
{

class OleControl : public SampleServer
{
protected:
    // Looks the field up anew at each call, so the result follows the control's present window. It
    // is null when that window has no such child, and a handle kept from an earlier call can
    // outlive the host.
    static HWND FieldOf(const AtlHost& host) { return GetDlgItem(host.ControlWindow(), IDC_SAMPLE_FIELD); }

    // Asks the window which font it draws with, so a test sees whether a changed Font property has
    // reached the field and not just the control's own record of it.
    static LOGFONTW FontOf(HWND window)
    {
        return GetLogFont(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    }

    // Gives each property a value other than the control's default: a new control has the caption
    // "Sample" and is framed. A property that is skipped in saving or loading therefore shows up
    // in ExpectChanged, which must be kept in step with the values here.
    static ComPtr<IUnknown> NewChangedControl()
    {
        const ComPtr<IUnknown> control = NewControl(kProgId);
        const DispatchDriver properties(control);
        // The letters outside ASCII show whether a text survives each way of saving.
        properties.Put(L"Caption", L"Grüße");
        properties.Put(L"Framed", false);
        properties.Put(L"Font", CreateOleFont({.lfHeight = -20, .lfItalic = TRUE, .lfFaceName = L"Liberation Mono"}));
        // Extents are in hundredths of a millimetre. These do not fall on whole pixels: at 96 dpi
        // 1234 is 46.6 pixels, and a control that kept 47 would report about 1244 afterwards.
        SIZEL extent{1234, 567};
        Query<IOleObject>(control)->SetExtent(DVASPECT_CONTENT, &extent);
        return control;
    }

    // Checks the values set by NewChangedControl. It reads them through the control's public
    // interfaces, so it can be used after a load from a stream, a storage or a property bag alike.
    static void ExpectChanged(const ComPtr<IUnknown>& control)
    {
        const DispatchDriver properties(control);
        EXPECT_EQ(Exact(properties.Get(L"Caption").ToText()), L"Grüße");
        EXPECT_FALSE(properties.Get(L"Framed").ToBool());
        const LOGFONTW font = GetOleLogFont(properties.Get(L"Font").ToObject().get()).value();
        EXPECT_STREQ(font.lfFaceName, L"Liberation Mono");
        EXPECT_EQ(font.lfHeight, -20);
        EXPECT_TRUE(font.lfItalic);
        CSize extent;
        Query<IOleObject>(control)->GetExtent(DVASPECT_CONTENT, &extent);
        EXPECT_EQ(extent, CSize(1234, 567));
    }

    // The null handle lets the stream allocate its own memory, and TRUE has that memory freed with
    // the last reference. The stream grows as it is written and starts at position 0.
    static ComPtr<IStream> NewStream()
    {
        ComPtr<IStream> stream;
        ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
        return stream;
    }
};

TEST_F(OleControl, IsRegisteredWithAllThatDesignToolsLookFor)
{
    // The class identifier is read from the registered ProgID, so the ProgID must lead to the
    // class before any of the entries below can be found.
    const String key = L"CLSID\\" + String(RegistryText(HKEY_CLASSES_ROOT, String(kProgId) + L"\\CLSID"));
    // Each subkey is appended to the class key, so the empty one reads the class's own default
    // value. The Control entry has no text, but it must exist: a missing key reads as "(none)" and
    // not as an empty string.
    const std::pair<const wchar_t*, String> entries[] = {
        {L"", L"Sample Control"},
        {L"\\ProgID", kProgId},
        {L"\\InprocServer32", BinPath(kFile)},
        {L"\\Control", L""},
        {L"\\MiscStatus\\1", L"131473"},
        {L"\\ToolboxBitmap32", BinPath(kFile) + L", 7"},
        {L"\\Version", L"2.1"},
        {L"\\Verb\\0", L"&Properties...,0,2"},
    };
    for (const auto& [subkey, text] : entries)
        EXPECT_EQ(String(RegistryText(HKEY_CLASSES_ROOT, key + subkey)), text);
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // Read before the server is unregistered, because the class key that names the type library is
    // gone after that.
    const String libraryKey = L"TypeLib\\" + String(RegistryText(HKEY_CLASSES_ROOT, key + L"\\TypeLib")) + L"\\2.1";

    // Takes away the class and the ProgID but leaves the type library registered. TearDown makes
    // the same call again and expects S_OK, so unregistering must also succeed when the entries
    // are already gone.
    ASSERT_EQ(Call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, key), L"(none)");
    EXPECT_EQ(RegistryText(HKEY_CLASSES_ROOT, kProgId), L"(none)");
    EXPECT_NE(RegistryText(HKEY_CLASSES_ROOT, libraryKey), L"(none)");
}

// COM compares objects by their IUnknown pointer, so a query for IUnknown must give the same
// pointer from whichever interface it is made.
TEST_F(OleControl, HasOneIdentityBehindAllItsInterfaces)
{
    const ComPtr<IUnknown> control = NewControl(kProgId);
    for (const IID& iid :
         {IID_IOleObject, IID_IOleControl, IID_IOleWindow, IID_IOleInPlaceObject, IID_IOleInPlaceActiveObject,
          IID_IViewObject, IID_IViewObject2, IID_IPersist, IID_IPersistStreamInit, IID_IPersistPropertyBag,
          IID_IPersistStorage, IID_IConnectionPointContainer, IID_IProvideClassInfo, IID_IProvideClassInfo2,
          IID_ISpecifyPropertyPages, IID_IDispatch, __uuidof(ISampleControl)})
    {
        ComPtr<IUnknown> part;
        // Stops at the first interface that is refused, since the next line needs the pointer; the
        // message gives the first part of its identifier in hexadecimal.
        ASSERT_EQ(control->QueryInterface(iid, part.put_void()), S_OK) << std::hex << iid.Data1;
        EXPECT_EQ(Query<IUnknown>(part), control);
    }

    ComPtr<ITypeInfo> coclass;
    EXPECT_EQ(Query<IProvideClassInfo>(control)->GetClassInfo(coclass.put()), S_OK);

    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPoint> point;
    std::vector<IID> outgoing;
    ASSERT_EQ(Query<IConnectionPointContainer>(control)->EnumConnectionPoints(points.put()), S_OK);
    // Next returns S_OK while it delivers a point and S_FALSE at the end. Each round appends an
    // empty identifier, which the call then fills in place.
    while (points->Next(1, point.put(), nullptr) == S_OK)
        point->GetConnectionInterface(&outgoing.emplace_back());
    // The order counts as well as the contents: the control's own events come before the property
    // notifications.
    EXPECT_EQ(outgoing, (std::vector<IID>{__uuidof(ISampleEvents), IID_IPropertyNotifySink}));
}

TEST_F(OleControl, FollowsAForeignContainerAndTakesItsKeys)
{
    AtlHost host(kProgId, {300, 200});
    // One side grows and the other shrinks, so a field that kept its first size, or followed in
    // one direction only, would fail.
    host.ResizeClient({400, 120});
    CRect field;
    GetClientRect(FieldOf(host), &field);
    EXPECT_EQ(field.Size(), CSize(400, 120));

    Click(CenterOf(FieldOf(host)));
    // The arrow key has to reach the field and not be used up by the container. After "ac" it puts
    // the caret between the letters, so "b" makes "abc"; without it the text would be "acb".
    TypeText(L"ac");
    PressKey(VK_LEFT);
    TypeText(L"b");
    // Typing changes the text, which raises events of its own. Clearing them leaves just what
    // Ctrl+K brings about.
    host.Events().Clear();
    PressKey('K', {VK_CONTROL});
    Photograph(L"control-in-atl");

    EXPECT_EQ(Exact(WindowText(FieldOf(host))), L"abc");
    EXPECT_EQ(host.Events().Ids(), std::vector<DISPID>{eSampleShortcut});
}

TEST_F(OleControl, KeepsItsWindowFromOneContainerToTheNext)
{
    const ComPtr<IUnknown> control = NewControl(kProgId);
    // The host is a temporary that is destroyed at the end of this statement, while the control
    // lives on through its own reference. What remains is a hidden window, which the second host
    // must take over rather than have a new one made.
    const HWND field = FieldOf(AtlHost(control));
    EXPECT_FALSE(IsWindowVisible(field));

    AtlHost second(control);
    EXPECT_EQ(FieldOf(second), field);
    EXPECT_TRUE(IsWindowVisible(field));
}

TEST_F(OleControl, EventsCarryTheirArgumentsAndTheHostsAnswer)
{
    AtlHost host(kProgId);
    // With no handler to answer, the control takes the answer as yes.
    EXPECT_TRUE(host.Dispatch().Call(L"AskToClose").ToBool());
    // Copied out of the recorder, so the arguments stay as they were while later calls raise the
    // event again.
    const std::vector<Variant> arguments = host.Events().Of(eSampleClosing).at(0).arguments;
    EXPECT_STREQ(arguments.at(0).bstrVal, L"Sample");
    EXPECT_TRUE(Query<ISampleList>(arguments.at(1).pdispVal));

    // The handler writes its answer into argument 2, after the text and the list, and that becomes
    // the result of AskToClose. It stays connected for the rest of the test.
    host.Events().On(eSampleClosing, [](const DispatchArguments& given) { EXPECT_TRUE(given.Set(2, false)); });
    EXPECT_FALSE(host.Dispatch().Call(L"AskToClose").ToBool());

    // While events are frozen the handler is not asked, so the result falls back to true. The
    // freeze must be lifted again before the handler's false can come through.
    host.As<IOleControl>()->FreezeEvents(TRUE);
    EXPECT_TRUE(host.Dispatch().Call(L"AskToClose").ToBool());
    host.As<IOleControl>()->FreezeEvents(FALSE);
    EXPECT_FALSE(host.Dispatch().Call(L"AskToClose").ToBool());
}

TEST_F(OleControl, EventsGoThroughTheVeryInterfaceThatTheSinkOfferedForThem)
{
    // Asked for plain `IDispatch`, a host's sink may answer with its ambient properties, or like this one not at all.
    struct Sink : ComObject<IDispatch>
    {
        std::vector<DISPID> heard;

        // Answers for the event interface alone. A control that asked this sink for plain
        // IDispatch would get nothing to call, and the event would not be heard.
        void* FindInterface(REFIID iid) noexcept override { return iid == __uuidof(ISampleEvents) ? this : nullptr; }
        STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
        STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
        STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
        STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
        {
            heard.push_back(event);
            return S_OK;
        }
    };
    const auto sink = MakeObject<Sink>();
    const ComPtr<IUnknown> control = NewControl(kProgId);
    ComPtr<IConnectionPoint> point;
    DWORD cookie = 0;
    ThrowIfFailed(Query<IConnectionPointContainer>(control)->FindConnectionPoint(__uuidof(ISampleEvents), point.put()));
    // Advise is given the sink as a plain object and asks it for the interface it needs. The sink
    // holds no reference to the control, so the connection makes no cycle that would keep the
    // server from unloading.
    ASSERT_EQ(point->Advise(sink.get(), &cookie), S_OK);

    DispatchDriver(control).Call(L"AskToClose");
    EXPECT_EQ(sink->heard, std::vector<DISPID>{eSampleClosing});
}

// The control is closed from inside its own event, while the call that raised the event is still
// running within it. It must stay alive until that call has returned.
TEST_F(OleControl, SurvivesAHandlerThatClosesAndReleasesIt)
{
    AtlHost host(kProgId);
    // A second listener on the same control, connected when the event is raised but disconnected
    // by the first one's handler before its turn comes.
    EventRecorder later(host.Control().get());
    // Kept in a variable because the host can no longer be asked for the window once the handler
    // has closed the control.
    const HWND field = FieldOf(host);
    host.Events().On(eSampleEdited, [&](const DispatchArguments&) {
        later.Disconnect();
        host.CloseControl();
    });

    // Changing the text raises the event at once, so the handler has run by the time this call
    // returns.
    SetWindowTextW(field, L"x");
    EXPECT_TRUE(later.All().empty());
    // Straight after the event something of the control is still alive. It goes once messages are
    // pumped, and its window goes with it.
    EXPECT_FALSE(CanUnload());
    EXPECT_TRUE(PumpUntil([&] { return CanUnload(); }));
    EXPECT_FALSE(IsWindow(field));
}

TEST_F(OleControl, TheFontIsACopyThatTheHostMayChangeInPlace)
{
    AtlHost host(kProgId);
    const ComPtr<IFontDisp> given = CreateOleFont({.lfHeight = -24, .lfFaceName = L"Liberation Mono"});
    host.Dispatch().Put(L"Font", given);
    // Changes the host's own font object after it was handed over. The field must not turn italic,
    // since the control took a copy.
    DispatchDriver(given).Put(L"Italic", true);
    EXPECT_EQ(FontOf(FieldOf(host)).lfHeight, -24);
    EXPECT_FALSE(FontOf(FieldOf(host)).lfItalic);

    // The font that the control hands out is its live one, in contrast to the one it was given: a
    // change to it must reach the field without a new Put.
    DispatchDriver(host.Dispatch().Get(L"Font").ToObject()).Put(L"Bold", true);
    EXPECT_EQ(FontOf(FieldOf(host)).lfWeight, FW_BOLD);
}

// Follows the contract of a stream: the announced size is the size written, a load reads exactly
// that much, the dirty state follows saves, loads and changes, and a failed load leaves the
// control as it was.
TEST_F(OleControl, PersistsInAStreamAndKnowsWhenItIsDirty)
{
    const ComPtr<IStream> stream = NewStream();
    const auto saved = Query<IPersistStreamInit>(NewChangedControl());
    ULARGE_INTEGER announced{}, written{}, read{};
    saved->GetSizeMax(&announced);
    // TRUE asks the control to clear its dirty state as it saves, which the next line checks.
    ASSERT_EQ(saved->Save(stream.get(), TRUE), S_OK);
    EXPECT_EQ(saved->IsDirty(), S_FALSE);
    // A seek by zero from the current position moves nothing and reports the position, here the
    // number of bytes saved.
    stream->Seek({}, STREAM_SEEK_CUR, &written);
    EXPECT_EQ(written.QuadPart, announced.QuadPart);
    // Stands for the data of another object in the same stream. The load below must stop before
    // it, so the position afterwards is compared with the end of the saved data.
    stream->Write("next control", 12, nullptr);

    const auto loaded = Query<IPersistStreamInit>(NewControl(kProgId));
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    ASSERT_EQ(loaded->Load(stream.get()), S_OK);
    stream->Seek({}, STREAM_SEEK_CUR, &read);
    EXPECT_EQ(read.QuadPart, written.QuadPart);
    ExpectChanged(loaded);
    EXPECT_EQ(loaded->IsDirty(), S_FALSE);
    DispatchDriver(loaded).Put(L"Framed", true);
    EXPECT_EQ(loaded->IsDirty(), S_OK);

    // Cuts off the text that follows and the last byte of the control's own data, so the load runs
    // out just before its end.
    stream->SetSize({.QuadPart = written.QuadPart - 1});
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    EXPECT_TRUE(FAILED(loaded->Load(stream.get())));
    // The stream holds false for Framed and the control was set to true above. Finding true shows
    // that the failed load applied nothing, not even the values it could still read.
    EXPECT_TRUE(DispatchDriver(loaded).Get(L"Framed").ToBool());
}

TEST_F(OleControl, PersistsInAStorage)
{
    ComPtr<IStorage> storage;
    // Without a name the storage is a temporary file, which is deleted on the last release.
    ASSERT_EQ(StgCreateDocfile(nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE, 0, storage.put()),
              S_OK);
    // OleSave writes the class identifier into the storage, has the control save itself there and
    // commits the result.
    ASSERT_EQ(OleSave(Query<IPersistStorage>(NewChangedControl()).get(), storage.get(), TRUE), S_OK);

    const ComPtr<IUnknown> loaded = NewControl(kProgId);
    ASSERT_EQ(Query<IPersistStorage>(loaded)->Load(storage.get()), S_OK);
    ExpectChanged(loaded);
}

TEST_F(OleControl, PersistsInABagAndFallsBackOnWhatItCannotRead)
{
    const auto bag = MakeObject<TextBag>();
    // The last argument asks for all properties, including those that still have their defaults.
    ASSERT_EQ(Query<IPersistPropertyBag>(NewChangedControl())->Save(bag.get(), TRUE, TRUE), S_OK);
    const auto loaded = Query<IPersistPropertyBag>(NewControl(kProgId));
    ASSERT_EQ(loaded->Load(bag.get(), nullptr), S_OK);
    ExpectChanged(loaded);

    // One property is now missing and another holds a text that is no truth value. The control is
    // loaded for the second time, so it must return to the defaults, "Sample" and true, and not
    // keep the values of the first load.
    bag->texts.erase(L"Caption");
    bag->texts[L"Framed"] = Variant(L"perhaps");
    ASSERT_EQ(loaded->Load(bag.get(), nullptr), S_OK);
    EXPECT_EQ(DispatchDriver(loaded).Get(L"Caption").ToText(), L"Sample");
    EXPECT_TRUE(DispatchDriver(loaded).Get(L"Framed").ToBool());
}

TEST_F(OleControl, ThePropertiesVerbOpensThePageInTheSystemsFrame)
{
    AtlHost host(kProgId);
    // The order matters. Cancel leaves Framed true, so the box is checked again when the second
    // round opens the page; OK then turns it to false.
    for (const int button : {IDCANCEL, IDOK})
    {
        // Must be in place before the verb is carried out, since the verb does not return until
        // the dialog is closed; the handler works the dialog meanwhile.
        const ExpectedDialog frame(L"", [&](HWND dialog) {
            // The page is a window within the system's frame, found here as the parent of its
            // check box. The box belongs to the page, while OK and Cancel belong to the frame.
            const HWND page = GetParent(FindChildWithText(dialog, L"Framed"));
            EXPECT_EQ(IsDlgButtonChecked(page, IDC_SAMPLE_FRAMED), UINT{BST_CHECKED});
            ClickItem(page, IDC_SAMPLE_FRAMED);
            Photograph(L"property-page");
            ClickItem(dialog, button);
        });
        EXPECT_TRUE(
            SUCCEEDED(host.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, host.Handle(), nullptr)));
        EXPECT_EQ(host.Dispatch().Get(L"Framed").ToBool(), button == IDCANCEL);
    }
}

TEST_F(OleControl, APageAppliesWhatTheUserChangedToEveryObject)
{
    // Declared first and so destroyed last: the page, whose window is a child of this one, is
    // released before it.
    const TestWindow frame;
    const ComPtr<IUnknown> first = NewControl(kProgId), second = NewControl(kProgId);
    IUnknown* objects[] = {first.get(), second.get()};
    ComPtr<IPropertyPage> page;
    ASSERT_EQ(CoCreateInstance(__uuidof(SamplePage), nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, page.put_void()),
              S_OK);

    PROPPAGEINFO info{sizeof(info)};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    // The page allocates the title and the caller has to free it, which this owner does even when
    // a check below ends the test.
    const UniqueTaskMemory<wchar_t> title(info.pszTitle);
    EXPECT_STREQ(title.get(), L"Looks");
    const CRect rect({}, info.size);
    EXPECT_GT(rect.Width(), 250);

    // The page gets its window before its objects, so SetObjects must fill in controls that
    // already exist. Filling them must not count as a change by the user, which the first dirty
    // check shows.
    ASSERT_EQ(page->Activate(frame.Handle(), &rect, FALSE), S_OK);
    ASSERT_EQ(page->SetObjects(2, objects), S_OK);
    page->Show(SW_SHOW);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);

    // Both controls start framed, so one click clears the box. Apply has to write the value to
    // both and make the page unchanged again.
    Click(CenterOf(FindChildWithText(frame.Handle(), L"Framed")));
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    for (IUnknown* object : objects)
        EXPECT_FALSE(DispatchDriver(object).Get(L"Framed").ToBool());
}

} // namespace
