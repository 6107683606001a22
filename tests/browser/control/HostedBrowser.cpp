#include "browser/control/HostedBrowser.h"

#include <winkit/Font.h>

namespace
{

// How a tree lays out its rows.
constexpr int kIconSize = 16;
constexpr int kIndent = 19;
constexpr int kRowSpacing = 2;
constexpr int kHeaderSpacing = 6;

void CollectVisible(HWND parent, const String& className, std::vector<HWND>& found)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (IsWindowVisible(child) && WindowClassName(child) == className)
            found.push_back(child);
        CollectVisible(child, className, found);
    }
}

} // namespace

std::wstring NameOf(IUnknown* element)
{
    if (!element)
        return L"-";
    const DispatchDriver properties(Read(Query<IORVElement>(element), &IORVElement::get_Properties));
    const DispatchResult name = DispatchDriver(properties.Call(L"Item", L"name").ToObject()).Get(L"Value");
    return name.ToText().empty() ? L"?" : Exact(name.ToText());
}

std::wstring NamesIn(const ComPtr<IORVElements>& elements)
{
    std::wstring names;
    for (long index = 1; index <= Read(elements, &IORVElements::get_Count); ++index)
    {
        ComPtr<IORVElement> element;
        EXPECT_EQ(elements->Item(index, element.put()), S_OK);
        names += (index > 1 ? L" " : L"") + NameOf(element.get());
    }
    return names;
}

HostedBrowser::HostedBrowser() : HostedBrowser(NewControl(kBrowserProgId))
{
    BrowseTree()->put_ShowMetaInfo(0);
}

HostedBrowser::HostedBrowser(const ComPtr<IUnknown>& control) : host(control, {800, 520}) {}

HRESULT HostedBrowser::Open()
{
    return Control()->OpenStore(store.get(), Bstr(browseFile.Path()).get());
}

void HostedBrowser::OpenMeasurements()
{
    ASSERT_EQ(Open(), S_OK);
    Click(ButtonOf(kRoot, 0));
    Click(ButtonOf(kBrake, 1));
    host.Events().Clear();
}

std::vector<Variant> HostedBrowser::Last(BrowserEvent::Id event)
{
    const std::vector<EventRecorder::Event> events = host.Events().Of(event);
    if (events.empty())
        throw std::runtime_error("event " + std::to_string(event) + " was not fired");
    return events.back().arguments;
}

HWND HostedBrowser::WindowOf(Pane pane) const
{
    const bool isTree = pane == Pane::UpperTree || pane == Pane::LowerTree;
    std::vector<HWND> windows;
    CollectVisible(host.Handle(),
                   isTree                       ? L"ORVTree"
                   : pane == Pane::PropertyList ? L"OrvGrid"
                                                : WC_LISTVIEWW,
                   windows);
    std::ranges::sort(windows, {}, [](HWND window) { return CenterOf(window).y; });

    const std::size_t index = pane == Pane::LowerTree ? 1 : 0;
    return index < windows.size() ? windows[index] : nullptr;
}

CPoint HostedBrowser::PointInRow(int row, int x, Pane tree) const
{
    const HWND window = WindowOf(tree);
    const int textHeight = FontHeight(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const int rowHeight = std::max(textHeight, kIconSize) + kRowSpacing;
    return ScreenPoint(window, {x, textHeight + kHeaderSpacing + row * rowHeight + rowHeight / 2});
}

/// In the Type column, where it is the same for every level.
CPoint HostedBrowser::LabelOf(int row, Pane tree) const
{
    CRect client;
    GetClientRect(WindowOf(tree), &client);
    return PointInRow(row, client.Width() * 3 / 5, tree);
}

CPoint HostedBrowser::ButtonOf(int row, int level, Pane tree) const
{
    return PointInRow(row, level * kIndent + kIndent / 2, tree);
}

CPoint HostedBrowser::CheckBoxOf(int row, int level, Pane tree) const
{
    return PointInRow(row, (level + 1) * kIndent + kIconSize / 2, tree);
}

CPoint HostedBrowser::ListRow(int row) const
{
    const HWND list = WindowOf(Pane::AttributeList);
    CRect icon;
    ListView_GetItemRect(list, row, &icon, LVIR_ICON);
    return ScreenPoint(list, icon.Center());
}

int HostedBrowser::CountListRows() const
{
    return ListView_GetItemCount(WindowOf(Pane::AttributeList));
}

std::wstring HostedBrowser::WalkRows()
{
    constexpr int kMostRows = 20;

    Click(LabelOf(kRoot));
    std::wstring names;
    for (int row = 0; row < kMostRows; ++row)
    {
        host.Events().Clear();
        PressKey(VK_DOWN);
        if (host.Events().Of(BrowserEvent::FocusChanged).empty())
            break;
        names += (names.empty() ? L"" : L" ") + NameOf(Last(BrowserEvent::FocusChanged)[0].pdispVal);
    }
    return names;
}
