/*
 * Checks what a designer does with the browser control: it finds the toolbox bitmap, stores the
 * settings in a stream or a property bag, and edits them on property pages. Settings are described
 * as a map of those that differ from kDefaults, so an empty map means a control as it was created.
 * NewControlWith applies such a map and ChangesOf reads it back, both through OwnerOf, since a
 * property may belong to the control or to its BrowseTree.
 */
#include "base/UniqueHandle.h"
#include "browser/control/HostedBrowser.h"
#include "resources/browsercontrol/Ids.h"
#include "support/TextBag.h"

namespace
{

using Values = std::map<std::wstring, long>;

// Every default is at least 1, so the tests can use one less as a differing value: 999 for MaxData
// and 0 for the rest.
const Values kDefaults = {
    {L"EnableDragDrop", 1},    {L"EnableContextMenu", 1}, {L"EnableMultipleSelection", 1},
    {L"ShowAttributeList", 1}, {L"ShowSearchList", 1},    {L"ShowPropertyList", 1},
    {L"CanSplit", 1},          {L"SortBehavior", 1},      {L"MaxData", 1000},
    {L"MaxDataActive", 1},     {L"ShowTypeInfo", 1},      {L"ShowValueInfo", 1},
    {L"ShowMetaInfo", 1},
};

/// The control, or its `BrowseTree` when it is that which has the property.
DispatchDriver OwnerOf(const std::wstring& property, const ComPtr<IUnknown>& control)
{
    // The failed Get is the probe, so a name that both objects had would be taken from the tree.
    const DispatchDriver tree(DispatchDriver(control).Get(L"BrowseTree").ToObject());
    return tree.Get(property.c_str()).Succeeded() ? tree : DispatchDriver(control);
}

/// The stored properties that do not have their defaults.
Values ChangesOf(const ComPtr<IUnknown>& control)
{
    Values changes;
    for (const auto& [property, fallback] : kDefaults)
    {
        if (const long value = OwnerOf(property, control).Get(property.c_str()).ToLong(); value != fallback)
            changes[property] = value;
    }
    return changes;
}

ComPtr<IUnknown> NewControlWith(const Values& changes)
{
    const ComPtr<IUnknown> control = NewControl(kBrowserProgId);
    for (const auto& [property, value] : changes)
        OwnerOf(property, control).Put(property.c_str(), value);
    return control;
}

ComPtr<IUnknown> CopyThroughStream(const ComPtr<IUnknown>& control)
{
    ComPtr<IStream> stream;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
    ThrowIfFailed(Query<IPersistStreamInit>(control)->Save(stream.get(), TRUE));
    // Saving leaves the position at the end of the data, where Load would find nothing to read.
    ThrowIfFailed(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    const ComPtr<IUnknown> copy = NewControl(kBrowserProgId);
    ThrowIfFailed(Query<IPersistStreamInit>(copy)->Load(stream.get()));
    return copy;
}

ComPtr<TextBag> SaveToBag(const ComPtr<IUnknown>& control)
{
    const auto bag = MakeObject<TextBag>();
    // The last TRUE asks for all properties, so the bag also gets those that still have their
    // defaults.
    ThrowIfFailed(Query<IPersistPropertyBag>(control)->Save(bag.get(), TRUE, TRUE));
    return bag;
}

ComPtr<IUnknown> LoadFromBag(const ComPtr<TextBag>& bag)
{
    const ComPtr<IUnknown> control = NewControl(kBrowserProgId);
    ThrowIfFailed(Query<IPersistPropertyBag>(control)->Load(bag.get(), nullptr));
    return control;
}

TEST(BrowserToolbox, TheRegistryLeadsToTheBitmap)
{
    wchar_t clsid[39] = L"";
    StringFromGUID2(__uuidof(ORVTreeNodeBrowser), clsid, std::size(clsid));
    wchar_t entry[MAX_PATH + 16] = L"";
    DWORD size = sizeof(entry);
    const std::wstring key = L"CLSID\\" + std::wstring(clsid) + L"\\ToolboxBitmap32";
    ASSERT_EQ(RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, entry, &size),
              ERROR_SUCCESS);
    EXPECT_TRUE(std::wstring_view(entry).ends_with(L"porvctl.ocx, 1"));

    // GetModuleHandleW finds only modules that are already loaded and does not keep them loaded,
    // so a control has to live while the bitmap is fetched.
    const ComPtr<IUnknown> keepsModuleLoaded = NewControl(kBrowserProgId);
    EXPECT_TRUE(UniqueBitmap(LoadBitmapW(GetModuleHandleW(L"porvctl.ocx"), MAKEINTRESOURCEW(1))));
}

TEST(BrowserPersistence, EachPropertyComesBackFromAStreamAndFromABag)
{
    EXPECT_EQ(ChangesOf(NewControl(kBrowserProgId)), Values());
    for (const auto& [property, fallback] : kDefaults)
    {
        const Values change = {{property, fallback - 1}};
        const ComPtr<IUnknown> control = NewControlWith(change);
        EXPECT_EQ(ChangesOf(CopyThroughStream(control)), change);
        EXPECT_EQ(ChangesOf(LoadFromBag(SaveToBag(control))), change);
    }
}

TEST(BrowserPersistence, AForeignGroupAndAnUnknownOrderAreNotLoaded)
{
    const ComPtr<TextBag> bag = SaveToBag(NewControlWith({{L"MaxData", 5}, {L"ShowSearchList", 0}}));
    EXPECT_FALSE(bag->texts.contains(L"_StockFont"));

    // With this entry MaxData keeps its default of 1000 instead of the stored 5, while
    // ShowSearchList is loaded as before.
    bag->texts[L"StartControl"] = Variant(L"browsetree");
    EXPECT_EQ(ChangesOf(LoadFromBag(bag)), (Values{{L"ShowSearchList", 0}}));

    bag->texts.erase(L"StartControl");
    bag->texts[L"SortBehavior"] = Variant(L"2");
    // The control starts with eNoSort, not the default, so the result shows that an unknown order
    // leaves the present value alone rather than resetting it. Load still succeeds and reads the
    // other entries.
    const ComPtr<IUnknown> unsorted = NewControlWith({{L"SortBehavior", eNoSort}});
    ASSERT_EQ(Query<IPersistPropertyBag>(unsorted)->Load(bag.get(), nullptr), S_OK);
    EXPECT_EQ(ChangesOf(unsorted), (Values{{L"MaxData", 5}, {L"ShowSearchList", 0}, {L"SortBehavior", eNoSort}}));
}

/// A property page as a designer shows it, in a window of its own.
class ShownPage
{
public:
    ShownPage(const wchar_t* progId, IUnknown* object)
    {
        CLSID clsid{};
        const CRect rect = m_frame.GetClientRect();
        ThrowIfFailed(CLSIDFromProgID(progId, &clsid));
        ThrowIfFailed(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, m_page.put_void()));
        // The page gets its object before it is activated, so that its window can show that
        // object's values from the start.
        ThrowIfFailed(m_page->SetObjects(1, &object));
        ThrowIfFailed(m_page->Activate(m_frame.Handle(), &rect, FALSE));
        m_page->Show(SW_SHOW);
    }

    HWND Window() const { return GetWindow(m_frame.Handle(), GW_CHILD); }
    // The leading :: is needed, because the member's own name hides the free function.
    void Click(const wchar_t* box) const { ::Click(CenterOf(FindChildWithText(Window(), box))); }
    HRESULT Apply() const { return m_page->Apply(); }

private:
    // Declared before the page, so it is destroyed after it: the page is released while its parent
    // window still exists.
    TestWindow m_frame;
    ComPtr<IPropertyPage> m_page;
};

constexpr wchar_t kGeneralPage[] = L"PORV.TreeNodeBrowserPropPage.1";
constexpr wchar_t kTreePage[] = L"TreeNodeBrowser.BrowseTreePropPage.1";

TEST(BrowserPages, EachBoxSwitchesItsProperty)
{
    const struct
    {
        const wchar_t *page, *box, *property;
    } bindings[] = {
        {kGeneralPage, L"Show attribute list", L"ShowAttributeList"},
        {kGeneralPage, L"Show search results window", L"ShowSearchList"},
        {kGeneralPage, L"Show property window", L"ShowPropertyList"},
        {kGeneralPage, L"Enable context menus", L"EnableContextMenu"},
        {kGeneralPage, L"Enable drag and drop", L"EnableDragDrop"},
        {kGeneralPage, L"Enable multiple selection", L"EnableMultipleSelection"},
        {kTreePage, L"Tree can be split", L"CanSplit"},
        {kTreePage, L"Display type information", L"ShowTypeInfo"},
        {kTreePage, L"Display value information", L"ShowValueInfo"},
        {kTreePage, L"Display global meta information", L"ShowMetaInfo"},
        {kTreePage, L"Sort instances alphabetically", L"SortBehavior"},
    };
    for (const auto& binding : bindings)
    {
        const ComPtr<IUnknown> control = NewControl(kBrowserProgId);
        const ShownPage page(binding.page, control.get());
        // The first click clears the box and sets the property to 0; the second brings back the
        // default, which leaves no changes. The same page is applied twice without being activated
        // again.
        for (const Values& expected : {Values{{binding.property, 0}}, Values()})
        {
            page.Click(binding.box);
            EXPECT_EQ(page.Apply(), S_OK);
            EXPECT_EQ(ChangesOf(control), expected);
        }
    }
}

TEST(BrowserPages, TheTreePageEditsAnotherObjectItselfAndRefusesAnEmptyPage)
{
    const ComPtr<IUnknown> control = NewControlWith({{L"MaxData", 50000}});
    // The page is given the object that has MaxData here, where the test above gave it the
    // control.
    const ShownPage page(kTreePage, OwnerOf(L"MaxData", control).get());
    EXPECT_EQ(ItemText(page.Window(), IDC_TNB_MAX_DATA), L"50000");

    page.Click(L"Tree can be split");
    TypeInto(page.Window(), IDC_TNB_MAX_DATA, L"0");
    // Set up before Apply, which brings up the message box. The refusal covers the whole page: the
    // cleared split box is not stored either, until MaxData is valid too.
    const ExpectedMessageBox complaint;
    EXPECT_EQ(page.Apply(), E_FAIL);
    EXPECT_EQ(ChangesOf(control), (Values{{L"MaxData", 50000}}));

    TypeInto(page.Window(), IDC_TNB_MAX_DATA, L"40");
    EXPECT_EQ(page.Apply(), S_OK);
    EXPECT_EQ(ChangesOf(control), (Values{{L"MaxData", 40}, {L"CanSplit", 0}}));
}

TEST(BrowserPages, ThePropertiesVerbShowsBothPages)
{
    AtlHost host(kBrowserProgId);
    // The steps are handed over beforehand, because the sheet is worked while DoVerb is still
    // running.
    const ExpectedDialog sheet(L"", [](HWND dialog) {
        Click(CenterOf(FindChildWithText(dialog, L"Show property window")));
        Photograph(L"browser-general-page");
        PropSheet_SetCurSel(dialog, nullptr, 1);
        Click(CenterOf(FindChildWithText(dialog, L"Tree can be split")));
        Photograph(L"browser-tree-page");
        ClickItem(dialog, IDOK);
    });
    host.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, host.Handle(), nullptr);
    EXPECT_EQ(ChangesOf(host.Control()), (Values{{L"ShowPropertyList", 0}, {L"CanSplit", 0}}));
}

} // namespace
