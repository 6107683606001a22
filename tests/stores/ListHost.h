#pragma once

#include "base/UniqueHandle.h"
#include "support/AtlHost.h"
#include "support/Popups.h"

#include <porvctl.h>

#include <string>

constexpr wchar_t kImportletManager[] = L"PORV.ImportletManagerCtrl.1";
constexpr wchar_t kDataStoreBrowser[] = L"PORV.DataStoreBrowserCtrl.1";

/// A list view, as the user sees and uses it.
class ListUser
{
public:
    /// The first list view below `parent`.
    explicit ListUser(HWND parent);

    HWND List() const { return m_list; }
    /// A column's texts, joined by ",".
    std::wstring Rows(int column = 0) const;
    /// Empty when there is none.
    std::wstring Selected() const;
    int ImageOf(std::wstring_view name) const;
    /// On the screen.
    CRect LabelOf(std::wstring_view name) const;

    void Choose(std::wstring_view name) const;
    /// Right-clicks a row, or without a name the space below the rows, and answers the menu with `command`. Gives the
    /// items that were enabled, joined by ",".
    std::wstring UseMenu(std::wstring_view name, const std::wstring& command = {}) const;

private:
    std::wstring Text(int row, int column) const;
    int RowOf(std::wstring_view name) const;

    HWND m_list;
};

/// One of the two controls, in a container.
class ListHost : public AtlHost, public ListUser
{
public:
    explicit ListHost(const wchar_t* progId) : ListHost(NewControl(progId)) {}
    explicit ListHost(const ComPtr<IUnknown>& control) : AtlHost(control, {420, 240}), ListUser(Handle()) {}

    DispatchDriver Elements() const { return DispatchDriver(Dispatch().Get(L"Elements").ToObject()); }
    DispatchDriver Element(const wchar_t* name) const;
    /// Takes the events with this identifier that have been recorded: "name,number,...;" for each, "-" for no element.
    std::wstring TakeEvents(DISPID id);
};

std::wstring TextOf(const DispatchDriver& object, const wchar_t* property);

/// The window below `dialog`, at any depth, that has the item `id`: the form of a control that the dialog hosts.
HWND FormWithItem(HWND dialog, int id);
/// Answers the dialog for a new Importlet, which gets the extension "new".
void EnterImportlet(HWND dialog, std::wstring_view name);
/// Fills in the dialog for the parameters of a data store on a server.
void EnterServer(HWND dialog, std::wstring_view server);

/// Keeps a file open, so that it can be read but not replaced.
[[nodiscard]] UniqueKernelHandle HoldFile(const String& path);
