/*
 * Drives a list view as a user would, by window messages and simulated input, and reads back what
 * it then shows. Rows are found by the text of their first column, so the icon, label and click
 * helpers all go through RowOf, which asks the control afresh. The host part reaches the same
 * control's elements by late binding and turns recorded events into one text that tests can
 * compare.
 */
#include "ListHost.h"

#include "main/Text.h"
#include "support/Input.h"

namespace
{

// An object is described by its Name and Text run together, or by "-" when there is none. Whatever
// is neither object nor string is read as a long.
std::wstring Describe(const Variant& argument)
{
    if (argument.vt == VT_DISPATCH)
    {
        const DispatchDriver object(argument.pdispVal);
        return !object ? L"-" : TextOf(object, L"Name") + TextOf(object, L"Text");
    }
    return argument.vt == VT_BSTR ? argument.bstrVal : std::to_wstring(argument.lVal);
}

} // namespace

ListUser::ListUser(HWND parent) : m_list(FindChildOfClass(parent, WC_LISTVIEWW))
{
    EXPECT_TRUE(m_list);
}

std::wstring ListUser::Text(int row, int column) const
{
    wchar_t text[256]{};
    ListView_GetItemText(m_list, row, column, text, std::size(text));
    return text;
}

int ListUser::RowOf(std::wstring_view name) const
{
    for (int row = 0; row < ListView_GetItemCount(m_list); ++row)
    {
        if (Text(row, 0) == name)
            return row;
    }
    ADD_FAILURE() << "No row " << Exact(name) << " among " << Rows();
    return -1;
}

std::wstring ListUser::Rows(int column) const
{
    std::wstring rows;
    for (int row = 0; row < ListView_GetItemCount(m_list); ++row)
        rows.append(row > 0 ? L"," : L"").append(Text(row, column));
    return rows;
}

std::wstring ListUser::Selected() const
{
    const int row = ListView_GetNextItem(m_list, -1, LVNI_SELECTED);
    return row >= 0 ? Text(row, 0) : std::wstring();
}

int ListUser::ImageOf(std::wstring_view name) const
{
    LVITEMW item{.mask = LVIF_IMAGE, .iItem = RowOf(name)};
    ListView_GetItem(m_list, &item);
    return item.iImage;
}

CRect ListUser::LabelOf(std::wstring_view name) const
{
    // LVM_GETITEMRECT takes the wanted part of the item from rect.left, then overwrites the
    // rectangle with client coordinates, hence the shift by the list's screen origin below.
    CRect rect(LVIR_LABEL, 0, 0, 0);
    SendMessageW(m_list, LVM_GETITEMRECT, RowOf(name), reinterpret_cast<LPARAM>(&rect));
    const CPoint origin = ScreenPoint(m_list, {});
    return rect.Offset(origin.x, origin.y);
}

void ListUser::Choose(std::wstring_view name) const
{
    // A click on the selected row would start to edit its name.
    if (Selected() == name)
        ::SetFocus(m_list);
    else
        Click(LabelOf(name).Center());
}

std::wstring ListUser::UseMenu(std::wstring_view name, const std::wstring& command) const
{
    CRect client;
    ::GetClientRect(m_list, &client);
    const ExpectedMenu menu(command);
    // Without a name the click lands 5 pixels above the lower edge, so the rows must not reach
    // that far down.
    RightClick(name.empty() ? ScreenPoint(m_list, {20, client.bottom - 5}) : LabelOf(name).Center());

    std::wstring enabled;
    for (const ExpectedMenu::Item& item : menu.Items())
    {
        if (item.enabled)
            enabled.append(enabled.empty() ? L"" : L",").append(item.text);
    }
    return enabled;
}

DispatchDriver ListHost::Element(const wchar_t* name) const
{
    return DispatchDriver(Elements().Call(L"Item", name).ToObject());
}

std::wstring ListHost::TakeEvents(DISPID id)
{
    std::wstring text;
    for (const EventRecorder::Event& event : Events().Of(id))
    {
        for (const Variant& argument : event.arguments)
            text += Describe(argument) + L",";
        // The last comma becomes the end mark: an element "b" and the number 0 give "b,0," and
        // then "b,0;".
        text.back() = L';';
    }
    // Events with other identifiers go too, so a second call for another one finds nothing.
    Events().Clear();
    return text;
}

std::wstring TextOf(const DispatchDriver& object, const wchar_t* property)
{
    return Exact(object.Get(property).ToText());
}

HWND FormWithItem(HWND dialog, int id)
{
    // GetDlgItem looks at direct children only, so the search goes down into each child window in
    // turn.
    if (GetDlgItem(dialog, id))
        return dialog;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (const HWND form = FormWithItem(child, id))
            return form;
    }
    return nullptr;
}

void EnterImportlet(HWND dialog, std::wstring_view name)
{
    TypeText(name);
    PressKey(VK_TAB);
    TypeText(L"*.new");
    ClickItem(dialog, IDOK);
}

void EnterServer(HWND dialog, std::wstring_view server)
{
    constexpr int kServerField = 301;
    TypeInto(FormWithItem(dialog, kServerField), kServerField, server);
}

UniqueKernelHandle HoldFile(const String& path)
{
    // Sharing for reading alone makes attempts to write, rename or delete the file fail until the
    // returned handle is closed.
    UniqueKernelHandle file =
        AdoptFileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(file);
    return file;
}
