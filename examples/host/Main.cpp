// A plain window that embeds the module's controls as any container would, and lists the events that it receives.
//
//     example_host.exe STORE BROWSE-CONFIGURATION

#include "DialogMenu.h"
#include "EmbeddedControl.h"
#include "Ids.h"
#include "base/Guard.h"
#include "base/ScopeExit.h"
#include "base/hv/orv/Api.h"

#include <porvctl.h>

#include <optional>

namespace
{

// It names the window class as well, so registration and creation must both use it.
constexpr wchar_t kTitle[] = L"ORV example host";

/// A real host stores what `UserSettings` gave it last time. The widths are thousandths of the list's.
constexpr wchar_t kBrowserSettings[] =
    L"<TNBUserSettings Version='1.0'><AttributeList><Columns><ZeroColumn><Width>310</Width></ZeroColumn>"
    L"<Column><Attribute format='ibx'>started</Attribute><Width format='rel'>290</Width></Column>"
    L"<Column><Attribute format='ibx'>duration</Attribute><Width format='rel'>200</Width></Column>"
    L"<Column><Attribute format='ibx'>test.name</Attribute><Width format='rel'>195</Width></Column>"
    L"</Columns></AttributeList></TNBUserSettings>";

/// Reads a property or calls a method with at most one argument, as a script would.
ComPtr<IUnknown> GetObjectByName(IDispatch& object, const wchar_t* name, std::optional<Variant> argument = {})
{
    // The parameter is not const, but the names are only read.
    auto* names = const_cast<wchar_t*>(name);
    DISPID member = 0;
    ThrowIfFailed(object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member));
    // The argument lives in this function's own parameter, so the pointer stays valid throughout
    // `Invoke`. Without one, the pointer is null and the count 0.
    DISPPARAMS arguments{argument ? &*argument : nullptr, nullptr, argument ? 1u : 0u, 0};
    Variant result;
    // Both flags together let one call serve a property such as `Environment` and a method such as
    // `OpenStore`.
    ThrowIfFailed(object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                &arguments, result.put(), nullptr, nullptr));
    // The member must return an object. An `IDispatch` pointer shares its place in the variant
    // with `punkVal`, so either kind can be read here.
    return result.punkVal;
}

// The runtime object is needed only to fetch these two; the session itself keeps the environment
// and the store.
Session OpenSession(const wchar_t* storeFile, const wchar_t* browseFile)
{
    CLSID classId;
    ComPtr<IDispatch> runtime;
    ThrowIfFailed(CLSIDFromProgID(L"ORV.Runtime.1", &classId));
    ThrowIfFailed(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, runtime.put_void()));
    return {GetObjectByName(*runtime, L"Environment"), GetObjectByName(*runtime, L"OpenStore", Variant(storeFile)),
            browseFile};
}

/// The window's content: one of three controls, the property list beside it, and the events below them.
class Host
{
public:
    // The listeners capture `this`, so a `Host` must stay where it was constructed.
    Host(HWND window, Session session)
        : m_window(window),
          m_session(std::move(session)),
          m_log(CreateWindowExW(WS_EX_CLIENTEDGE, L"ListBox", nullptr,
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT, 0, 0, 0, 0,
                                window, nullptr, nullptr, nullptr)),
          m_properties(window, L"PORV.PropertyListCtrl.1", __uuidof(IORVPropertyListEvents),
                       [this](const String& event) { Log(L"Property list: " + event); })
    {
        SendMessageW(m_log, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        OnCommand(ID_SHOW_BROWSER);
    }

    // Enter and Esc arrive here as IDOK and IDCANCEL, because `IsDialogMessageW` treats the window
    // as a dialog. They have no meaning for it and are dropped, while any other command that is
    // not listed goes to `RunDialog`.
    void OnCommand(UINT command)
    {
        if (command == ID_SHOW_BROWSER)
            ShowBrowser();
        else if (command == ID_SHOW_IMPORTLETS)
            Show(L"PORV.ImportletManagerCtrl.1", __uuidof(IORVImportletManagerEvents));
        else if (command == ID_SHOW_DATA_STORES)
            Show(L"PORV.DataStoreBrowserCtrl.1", __uuidof(IORVDataStoreBrowserEvents));
        else if (command == ID_EXIT)
            PostQuitMessage(0);
        else if (command != IDOK && command != IDCANCEL)
            Log(RunDialog(command, m_session, m_window));
    }

    void Arrange() const noexcept
    {
        constexpr int kGap = 4;
        RECT client;
        GetClientRect(m_window, &client);
        // In a client area of 1000 by 600, `right` is 750 and `bottom` 500: the main control gets
        // 746 by 496, the property list 250 by 496, and the log the lowest 100 pixels over the
        // full width.
        const int right = client.right * 3 / 4;
        const int bottom = client.bottom * 5 / 6;
        if (m_main)
            MoveWindow(m_main->Window(), 0, 0, right - kGap, bottom - kGap, TRUE);
        MoveWindow(m_properties.Window(), right, 0, client.right - right, bottom - kGap, TRUE);
        MoveWindow(m_log, 0, bottom, client.right, client.bottom - bottom, TRUE);
    }

    void PassFocus() const noexcept
    {
        // The focus goes to the control's own window, which is the child of the ATL window, not to
        // the ATL window around it.
        if (m_main)
            SetFocus(GetWindow(m_main->Window(), GW_CHILD));
    }

    bool TranslateKey(MSG& message) const noexcept
    {
        // A control comes first; the keys that it leaves, such as a Tab past its last pane, move the focus on.
        return (m_main && m_main->TranslateKey(message)) || m_properties.TranslateKey(message) ||
               IsDialogMessageW(m_window, &message);
    }

private:
    void Show(const wchar_t* progId, REFIID events)
    {
        // `emplace` destroys the old control before it creates the new one. If that throws,
        // `m_main` stays empty, which is why the other methods test it first.
        m_main.emplace(m_window, progId, events, [this](const String& event) {
            Log(event);
            if (event == L"SelectionChanged")
                ShowSelectedElement();
        });
        // The element shown so far came from the control that has just gone.
        ThrowIfFailed(m_properties.As<IORVPropertyList>()->put_Element(nullptr));
        // The windows' order is the tab order.
        BringWindowToTop(m_properties.Window());
        // Raised last, this window comes first: Tab goes from the main control to the property
        // list and then to the log.
        BringWindowToTop(m_main->Window());
        Arrange();
        PassFocus();
    }

    void ShowBrowser()
    {
        // The control must exist before a store can be opened in it, and its settings follow once
        // the store has been opened.
        Show(L"PORV.TreeNodeBrowserCtrl.1", __uuidof(IORVTreeNodeBrowserEvents));
        const auto browser = m_main->As<IORVTreeNodeBrowser>();
        // The browser's own failure codes are positive.
        if (const HRESULT code = browser->OpenStore(m_session.store.get(), Bstr(m_session.browseFile).get());
            code != S_OK)
            Log(FormatString(L"OpenStore failed with the code %ld", code));
        ThrowIfFailed(browser->put_UserSettings(Bstr(kBrowserSettings).get()));
        // Only now is there something in it that can have the focus.
        PassFocus();
    }

    void ShowSelectedElement()
    {
        ComPtr<IORVElements> selected;
        ComPtr<IORVElement> first;
        ThrowIfFailed(m_main->As<IORVTreeNodeBrowser>()->get_SelectedElements(selected.put()));
        // Without a selection there is no first element, and the list is emptied.
        selected->Item(1, first.put());
        ThrowIfFailed(m_properties.As<IORVPropertyList>()->put_Element(first.get()));
    }

    void Log(const String& line) const noexcept
    {
        // The list box is not sorted, so the line goes to the end, and the index returned is its
        // row. Scrolling to that row keeps the newest event in view.
        const LRESULT row = SendMessageW(m_log, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        SendMessageW(m_log, LB_SETTOPINDEX, row, 0);
    }

    // Members are constructed in this order and destroyed in reverse. The log must come before the
    // controls, since their listeners write to it, and the session outlasts them both.
    HWND m_window;
    Session m_session;
    HWND m_log;
    EmbeddedControl m_properties;
    std::optional<EmbeddedControl> m_main;
};

// The main window receives messages such as WM_SIZE while it is being created, when there is no
// `Host` yet. `WindowProcedure` therefore tests for null.
Host* g_host = nullptr;

/// No exception may leave a window procedure or the program.
template <class Body>
bool Report(HWND owner, Body body) noexcept
{
    try
    {
        body();
        return true;
    }
    catch (...)
    {
        // `CurrentFailure` is called inside the handler, while the exception is still the current
        // one.
        MessageBoxW(owner, CurrentFailure().message, kTitle, MB_ICONERROR);
        return false;
    }
}

// A WM_COMMAND from a child window carries its handle in `lParam`; only those with 0, as from the
// menu, are passed on. WM_CLOSE just ends the message loop, so the main window still exists while
// `Host` takes its controls down.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_SIZE && g_host)
        g_host->Arrange();
    else if (message == WM_SETFOCUS && g_host)
        g_host->PassFocus();
    else if (message == WM_COMMAND && g_host && lParam == 0)
        Report(window, [&] { g_host->OnCommand(LOWORD(wParam)); });
    else if (message == WM_CLOSE)
        PostQuitMessage(0);
    else
        return DefWindowProcW(window, message, wParam, lParam);
    return 0;
}

HWND CreateMainWindow(HINSTANCE instance) noexcept
{
    const WNDCLASSW windowClass{.lpfnWndProc = &WindowProcedure,
                                .hInstance = instance,
                                .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszMenuName = MAKEINTRESOURCEW(IDR_MENU),
                                .lpszClassName = kTitle};
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, kTitle, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, CW_USEDEFAULT,
                           CW_USEDEFAULT, 1100, 700, nullptr, nullptr, instance, nullptr);
}

void RunHost(HINSTANCE instance, const wchar_t* storeFile, const wchar_t* browseFile)
{
    // The sizes sent to the window during its creation found no host, so the constructor arranges
    // the content itself, by way of `Show`.
    Host host(CreateMainWindow(instance), OpenSession(storeFile, browseFile));
    const ScopedValue current(g_host, &host);
    // `GetMessageW` returns 0 for WM_QUIT and -1 on an error; both end the loop. The null window
    // lets it fetch messages for the controls' windows too.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
    {
        // A key that was used here must not be dispatched as well, or it would act twice.
        if (host.TranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // The count includes the program's own name, so 3 means the two arguments.
    if (__argc != 3)
    {
        MessageBoxW(nullptr, L"Give a store file and a browse configuration.", kTitle, MB_ICONINFORMATION);
        return EXIT_FAILURE;
    }

    // ActiveX controls need a thread set up for OLE, so this comes before anything else that uses
    // COM.
    OleInitialize(nullptr);
    // The controls start the runtime themselves; the exported dialogs leave that to their host.
    porvInit();
    // `RunHost` has destroyed the host and released its session when this returns. That must
    // happen before the two cleanups below, which undo the start in reverse order.
    const bool succeeded = Report(nullptr, [&] { RunHost(instance, __wargv[1], __wargv[2]); });
    porvCleanup();
    OleUninitialize();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
