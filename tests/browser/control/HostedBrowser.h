#pragma once

#include "browser/control/BrowserEvents.h"
#include "browser/panes/PaneTypes.h"
#include "main/Text.h"
#include "support/AtlHost.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/Stores.h"
#include "support/TemporaryFile.h"
#include "support/TestCache.h"

#include <porvctl.h>

inline constexpr wchar_t kBrowserProgId[] = L"PORV.TreeNodeBrowserCtrl.1";

/// What a getter of a dual interface answers; it must succeed.
template <class Interface, class Value>
auto Read(const ComPtr<Interface>& object, HRESULT (STDMETHODCALLTYPE Interface::*get)(Value*))
{
    if constexpr (std::is_same_v<Value, BSTR>)
    {
        Bstr text;
        EXPECT_EQ((object.get()->*get)(text.put()), S_OK);
        return Exact(BstrToString(text.get()));
    }
    else if constexpr (std::is_pointer_v<Value>)
    {
        ComPtr<std::remove_pointer_t<Value>> result;
        EXPECT_EQ((object.get()->*get)(result.put()), S_OK);
        return result;
    }
    else
    {
        Value value{};
        EXPECT_EQ((object.get()->*get)(&value), S_OK);
        return value;
    }
}

/// The "name" among an element's properties; "-" for no element, and "?" for one that has none.
std::wstring NameOf(IUnknown* element);
/// Those of all elements, with blanks between them.
std::wstring NamesIn(const ComPtr<IORVElements>& elements);

/// The registered control in the system's container, with a small store. The tests know it as a host and its user do:
/// by its interfaces, and by where things are on the screen.
class HostedBrowser
{
public:
    /// The rows of the upper tree after `OpenMeasurements`.
    enum Row
    {
        kRoot,
        kBrake,
        kCold,
        kHot,
        kEngine,
    };

    /// No store is open yet, and meta information is off.
    HostedBrowser();
    explicit HostedBrowser(const ComPtr<IUnknown>& control);

    HRESULT Open();
    /// Opens the store, expands the root and "Brake" in the upper tree, and forgets the events so far.
    void OpenMeasurements();

    ComPtr<IORVTreeNodeBrowser> Control() const { return host.As<IORVTreeNodeBrowser>(); }
    ComPtr<ITNBBrowseTree> BrowseTree() const { return Read(Control(), &IORVTreeNodeBrowser::get_BrowseTree); }
    ComPtr<IORVElements> Selected() const { return Read(Control(), &IORVTreeNodeBrowser::get_SelectedElements); }
    ComPtr<IORVElements> Marked() const { return Read(Control(), &IORVTreeNodeBrowser::get_MarkedElements); }
    /// The arguments of the latest event of a kind. Throws when there was none.
    std::vector<Variant> Last(BrowserEvent::Id event);

    /// Null while the pane is not on the screen.
    HWND WindowOf(Pane pane) const;
    // Places on the screen. The root has level 0.
    CPoint LabelOf(int row, Pane tree = Pane::UpperTree) const;
    CPoint ButtonOf(int row, int level, Pane tree = Pane::UpperTree) const;
    CPoint CheckBoxOf(int row, int level, Pane tree = Pane::UpperTree) const;
    CPoint ListRow(int row) const;
    int CountListRows() const;
    /// Walks down the upper tree with the keyboard, and gives the `NameOf` each row below the root.
    std::wstring WalkRows();

    const ComPtr<ToStructureDa> cache = MakeCache(kArchiveBody);
    const ComPtr<IRuntimeStore> store = MakeStore(cache);
    const TemporaryFile browseFile{kArchiveBrowseFile};
    AtlHost host;

private:
    CPoint PointInRow(int row, int x, Pane tree) const;
};
