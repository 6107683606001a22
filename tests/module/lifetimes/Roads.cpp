/*
 * Drives each control as a host and a user would, with late-bound calls, keys and clicks, and sums
 * up what came of it as a text that can be compared with the road's outcome. Failed calls are
 * thrown by `Require` and its kin, so the text tells only of calls that succeeded. A copy or an
 * export is judged by what it left on the clipboard or in the file, which is why `Stage::Reset`
 * has to come before each run.
 */
#include "Roads.h"

#include "main/Text.h"
#include "support/Input.h"
#include "support/Pump.h"
#include "support/Stores.h"

#include <porvctl.h>

namespace
{

std::wstring TextOf(const DispatchDriver& object, const wchar_t* property)
{
    return Exact(Require(object.Get(property)).ToText());
}

// Tells only whether there is anything at all, so it relies on the clipboard having been emptied
// before the road began.
std::wstring DescribeClipboard()
{
    return CountClipboardFormats() > 0 ? L"copied" : L"nothing copied";
}

std::wstring NamesOf(const DispatchDriver& elements)
{
    std::wstring names;
    // Items are counted from 1. An empty collection gives an empty text, so a lost selection shows
    // up as a different outcome.
    for (long index = 1; index <= Require(elements.Get(L"Count")).ToLong(); ++index)
    {
        ComPtr<IProperties> properties;
        ThrowIfFailed(
            Query<IORVElement>(Require(elements.Call(L"Item", index)).ToObject())->get_Properties(properties.put()));
        names += TextOf(RequireObject(DispatchDriver(properties).Call(L"Item", L"name")), L"Value");
    }
    return names;
}

std::wstring Browse(const Stage& stage, const CControlHost& host)
{
    const DispatchDriver browser = host.GetDispatch();
    Require(RequireObject(browser.Get(L"BrowseTree")).Put(L"ShowMetaInfo", false));
    // The browser's own failure codes are positive.
    const auto control = Query<IORVTreeNodeBrowser>(host.GetControlUnknown());
    // `SUCCEEDED` would take a positive code for success, so anything but `S_OK` is thrown.
    if (control->OpenStore(stage.OpenStore().get(), Bstr(stage.BrowseFile()).get()) != S_OK)
        ThrowHResult(E_FAIL);

    // The keys go to the window with the focus, so the tree must have it first.
    SetFocus(FindChildOfClass(host.Handle(), L"ORVTree"));
    // Right expands a node and Down steps to its first child; done twice, this leads two levels
    // below the first node, where Space marks the element.
    for (const WORD key : {VK_HOME, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_SPACE})
        PressKey(key);
    PressKey('C', {VK_CONTROL});

    return L"selected " + NamesOf(RequireObject(browser.Get(L"SelectedElements"))) + L", marked " +
           NamesOf(RequireObject(browser.Get(L"MarkedElements"))) + L", " + DescribeClipboard();
}

std::wstring ShowProperties(const Stage& stage, const CControlHost& host)
{
    const DispatchDriver list = host.GetDispatch();
    Require(list.Put(L"Instance", InstanceObject(Query<IRuntimeStore>(stage.OpenStore()), L"Measurement", 1).get()));
    PumpMessages();

    constexpr CPoint kFirstName{40, 28};
    Click(ScreenPoint(host.Handle(), kFirstName));
    PressKey('C', {VK_CONTROL});
    return DescribeClipboard();
}

std::wstring DescribeExport(const Stage& stage)
{
    const std::string bytes = ReadBytes(stage.ExportFile());
    // Asked first, since the old text has no closing tag either and would pass for a damaged file.
    if (bytes == kOldExport)
        return L"old file";
    // The export is read as UTF-16. The division drops an odd last byte: 7 bytes give 3
    // characters.
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    return text.find(L"</orvreginfo>") != text.npos ? L"whole file" : L"damaged file";
}

std::wstring SelectAndExport(const Stage& stage, const CControlHost& host, const wchar_t* name)
{
    const DispatchDriver control = host.GetDispatch();
    Require(control.Call(L"Refresh"));
    Require(control.Call(L"SelectElement", name));
    PumpMessages();

    const DispatchDriver element = RequireObject(control.Get(L"FocusedElement"));
    // No focused element is an outcome and not an exception, so a selection that fails without an
    // error is noticed by the comparison.
    if (!element)
        return L"nothing selected";
    Require(element.Call(L"Export", stage.ExportFile()));
    return TextOf(element, L"Name") + L" in a " + DescribeExport(stage);
}

} // namespace

const Road kBrowserRoad{L"PORV.TreeNodeBrowserCtrl.1", &Browse, L"selected Cold, marked Cold, copied",
                        L"selected Cold, marked Cold, nothing copied"};
const Road kPropertyListRoad{L"PORV.PropertyListCtrl.1", &ShowProperties, L"copied", L"nothing copied"};
// Without a fourth value, `outcomeOfFailedCopy` equals `outcome`: nothing here is copied, so there
// is no silent failure to allow for.
const Road kImportletRoad{
    L"PORV.ImportletManagerCtrl.1",
    [](const Stage& stage, const CControlHost& host) { return SelectAndExport(stage, host, L"CSV"); },
    L"CSV in a whole file"};
const Road kDataStoreRoad{
    L"PORV.DataStoreBrowserCtrl.1",
    [](const Stage& stage, const CControlHost& host) { return SelectAndExport(stage, host, L"Brake trials"); },
    L"Brake trials in a whole file"};
