/*
 * Turns calls on the browse control into dispatch calls by member identifier, and their answers
 * into plain values. The control's methods return a status of their own beside that of the
 * dispatch call, so the helpers check both before they use a result. Selected and marked items
 * share one reading routine, told by a table of identifiers which list to read. The options are
 * properties and are read and written directly, without that second status.
 */
#include "dialogs/browse/IBrowseX.h"

#include <orvcontrols.h>

namespace
{

constexpr const wchar_t* kNoPrefix = L"";
constexpr wchar_t kInstanceMark[] = L"(id)";

/// The members that count, read and shorten one of the control's lists of items.
struct ItemList
{
    BrowseMember count;
    BrowseMember item;
    BrowseMember remove;
};

constexpr ItemList kSelected{DISPID_BROWSE_GET_SELECTED_COUNT, DISPID_BROWSE_GET_SELECTED_ITEM,
                             DISPID_BROWSE_DESELECT_ITEM};
constexpr ItemList kMarked{DISPID_BROWSE_GET_MARKED_COUNT, DISPID_BROWSE_GET_MARKED_ITEM, DISPID_BROWSE_UNMARK_ITEM};

/// Every method answers a status of its own.
bool IsDone(const DispatchResult& call) noexcept
{
    // Both must hold: a call that gets through but returns 5, for example, has failed.
    return call.Succeeded() && call.ToLong() == 0;
}

/// What a method puts into its last argument.
template <class... Arguments>
DispatchResult Fetch(const DispatchDriver& control, BrowseMember method, const Arguments&... arguments)
{
    DispatchResult fetched;
    // The call's return value is the status, so the result comes back through the extra last
    // argument. A failure of either kind is recorded as E_FAIL, which callers find with Succeeded.
    if (!IsDone(control.Call(method, arguments..., fetched.value.put())))
        fetched.status = E_FAIL;
    return fetched;
}

String FetchTreeState(const DispatchDriver& control, BrowseMember method)
{
    DispatchResult state;
    // These methods take the place for their result before the prefix, so Fetch, which adds it
    // last, does not fit.
    return IsDone(control.Call(method, state.value.put(), kNoPrefix)) ? state.ToText() : String();
}

/// Leaves out the items that cannot be read; nothing when they cannot be counted.
std::optional<std::vector<DispatchResult>> ReadItems(const DispatchDriver& control, const ItemList& list)
{
    const DispatchResult count = Fetch(control, list.count);
    if (!count.Succeeded())
        return std::nullopt;

    std::vector<DispatchResult> items;
    // The control numbers its items from 1: a count of 3 reads 1, 2 and 3, and a count of 0 reads
    // none.
    for (long index = 1; index <= count.ToLong(); ++index)
    {
        if (DispatchResult item = Fetch(control, list.item, index); item.Succeeded())
            items.push_back(std::move(item));
    }
    return items;
}

BrowseMember PropertyOf(CIBrowseX::Option option) noexcept
{
    switch (option)
    {
    case CIBrowseX::Option::ShowMetaInfo:
        return DISPID_BROWSE_SHOW_META_INFO;
    case CIBrowseX::Option::ShowTypeInfo:
        return DISPID_BROWSE_SHOW_TYPE_INFO;
    case CIBrowseX::Option::ShowValueInfo:
        return DISPID_BROWSE_SHOW_VALUE_INFO;
    // Stands for FilterActive, and gives the function a result on every path.
    default:
        return DISPID_BROWSE_FILTER_ACTIVE;
    }
}

} // namespace

bool CIBrowseX::CreateBrowser(const WindowOptions& options)
{
    return CreateControl(__uuidof(ORVBrowse), options);
}

bool CIBrowseX::Open(long dataSource, const String& configurationFile) const
{
    // The data source is set first with opening turned off, and the configuration then asks for
    // it, so that opening happens with both in place. The answer to the second call decides the
    // result.
    GetDispatch().Call(DISPID_BROWSE_SET_DATA_SOURCE, dataSource, /*open=*/false);
    return IsDone(GetDispatch().Call(DISPID_BROWSE_SET_CONFIGURATION, configurationFile, /*open=*/true));
}

void CIBrowseX::SetStoreText(const String& text) const
{
    GetDispatch().Call(DISPID_BROWSE_SET_STORE_TEXT, text);
}

std::optional<std::vector<long>> CIBrowseX::GetSelectedInstanceIds() const
{
    const DispatchDriver control = GetDispatch();
    const auto items = ReadItems(control, kSelected);
    // Kept apart from an empty list, which means that the selection was read but holds no
    // instance. ToBrowseDlg::OnOK throws only for the former.
    if (!items)
        return std::nullopt;

    std::vector<long> ids;
    for (const DispatchResult& item : *items)
    {
        // An item counts as an instance when its text has the mark anywhere in it: "Part (id)"
        // passes and "Part" is skipped.
        if (Fetch(control, DISPID_BROWSE_GET_ITEM_TEXT, item.value).ToText().find(kInstanceMark) == String::npos)
            continue;
        // An instance whose id cannot be read is left out, and the rest are still returned.
        if (const DispatchResult id = Fetch(control, DISPID_BROWSE_GET_INSTANCE_ID, item.value); id.Succeeded())
            ids.push_back(id.ToLong());
    }
    return ids;
}

void CIBrowseX::ClearSelection() const
{
    const DispatchDriver control = GetDispatch();
    // The two lists are emptied independently: if one cannot be counted, it is passed over and the
    // other is still cleared. Items are removed by their own value, not by their index.
    for (const ItemList& list : {kSelected, kMarked})
    {
        // All are read first, since each removal moves the others up.
        for (const DispatchResult& item : ReadItems(control, list).value_or(std::vector<DispatchResult>()))
            control.Call(list.remove, item.ToLong());
    }
}

bool CIBrowseX::GetOption(Option option) const
{
    return GetDispatch().Get(PropertyOf(option)).ToBool();
}

void CIBrowseX::SetOption(Option option, bool on) const
{
    GetDispatch().Put(PropertyOf(option), on);
}

String CIBrowseX::GetProperties() const
{
    return Fetch(GetDispatch(), DISPID_BROWSE_GET_PROPERTIES).ToText();
}

void CIBrowseX::SetProperties(const String& properties) const
{
    GetDispatch().Call(DISPID_BROWSE_SET_PROPERTIES, properties, /*redraw=*/true);
}

String CIBrowseX::GetFilterFileName() const
{
    return Fetch(GetDispatch(), DISPID_BROWSE_GET_FILTER_FILE_NAME).ToText();
}

void CIBrowseX::SetFilterFileName(const String& file) const
{
    GetDispatch().Call(DISPID_BROWSE_SET_FILTER_FILE_NAME, file);
}

String CIBrowseX::GetOpenBranches() const
{
    return FetchTreeState(GetDispatch(), DISPID_BROWSE_GET_OPEN_BRANCHES);
}

void CIBrowseX::SetOpenBranches(const String& branches) const
{
    GetDispatch().Call(DISPID_BROWSE_SET_OPEN_BRANCHES, branches, kNoPrefix);
}

String CIBrowseX::GetFirstVisible() const
{
    return FetchTreeState(GetDispatch(), DISPID_BROWSE_GET_FIRST_VISIBLE);
}

void CIBrowseX::SetFirstVisible(const String& item) const
{
    GetDispatch().Call(DISPID_BROWSE_SET_FIRST_VISIBLE, item, kNoPrefix);
}
