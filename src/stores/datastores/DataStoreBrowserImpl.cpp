/*
 * Connects the list, the dialogs and the collection of data stores. Adding a store or editing its
 * parameters changes the configuration first and then reloads the collection, so that the elements
 * show what is stored. Renaming in the list differs: it changes the one element in place and
 * leaves the rows alone. Menu commands mostly go through the automation members, as a call from a
 * script would.
 */
#include "stores/datastores/DataStoreBrowserImpl.h"

#include "base/hv/qar/SortKey.h"
#include "dialogs/Dialogs.h"
#include "resources/automation/Ids.h"
#include "resources/stores/Ids.h"
#include "stores/config/DataStoreConfiguration.h"
#include "stores/config/Names.h"
#include "stores/datastores/NewDataStoreDlg.h"
#include "stores/list/MemberResults.h"

using namespace hv::orv::com;

namespace
{

constexpr DISPID kEventKeyPressed = 14;

std::pair<std::string, std::string> ByTypeAndName(const CDSBElementImpl& store)
{
    // Pairs compare by their first part first: the stores are grouped by type and sorted by name
    // within it, so "z" of type "A" comes before "a" of type "B".
    return {hv::qar::NoCaseSortKey(store.GetType()), hv::qar::NoCaseSortKey(store.GetName())};
}

/// "a b c" for "abc".
String SpacedOut(std::wstring_view characters)
{
    String text;
    for (const wchar_t character : characters)
    {
        if (!text.empty())
            text.push_back(L' ');
        text.push_back(character);
    }
    return text;
}

/// Tells the user why `store` could not take `name`, where that is known.
String DescribeRefusedName(const CDSBElementImpl& store, const String& name)
{
    // The first checks need only the text. Reserved characters are asked about before
    // `IsStorableName`, because their message can list them.
    if (name.empty())
        return LoadText(IDS_STORE_NAME_EMPTY);
    if (HoldsReservedCharacter(name))
        return FormatText(IDS_STORE_NAME_RESERVED_CHARACTERS, name, SpacedOut(kReservedNameCharacters));
    if (!IsStorableName(name))
        return FormatText(IDS_STORE_NAME_UNSTORABLE_CHARACTERS, name);

    ComPtr<IConfigurationNode> bearer;
    // The lookup only serves to find a better message, so its failure falls through to the general
    // one.
    const HRESULT found =
        GuardHResult([&] { bearer = FindStoreDefinition(*store.GetNode().GetConfiguration(), name); });
    // The store's own node does not count as another bearer of the name.
    if (SUCCEEDED(found) && bearer && bearer.get() != &store.GetNode())
        return FormatText(IDS_STORE_NAME_IN_USE, name);
    return FormatText(IDS_STORE_NAME_REFUSED, name);
}

} // namespace

CDataStoreBrowserImpl::CDataStoreBrowserImpl(COleControl& control) : tStoreBrowserImpl(control, kEventKeyPressed) {}

std::vector<ElementRow> CDataStoreBrowserImpl::GetRows()
{
    std::vector<ElementRow> rows;
    for (const ComPtr<CDSBElementImpl>& store : GetCollection().GetSorted(&ByTypeAndName))
    {
        // A hidden store gets no row but stays in the collection, where `Find` can still reach it.
        if (store->IsVisible())
            rows.push_back({store->GetName(), store->GetStoreTypeNode()});
    }
    return rows;
}

void CDataStoreBrowserImpl::Refresh()
{
    GetCollection().Reload();
    RefillKeepSelection();
}

void CDataStoreBrowserImpl::SetMode(StoreBrowserMode mode)
{
    // The mode alone changes nothing visible; the reload within `Refresh` applies it.
    GetCollection().SetMode(mode);
    Refresh();
}

ComPtr<IPorvDSBElement> CDataStoreBrowserImpl::New()
{
    const ComPtr<IConfiguration> configuration =
        GetCollection().GetEnvironment().GetConfiguration(kDataStoreConfiguration);
    CNewDataStoreDlg dialog(configuration, GetDialogs().GetFont(), this);
    // `AddDataStore` runs only after OK. Null thus means that the user cancelled this dialog, or
    // that the parameters were not entered and stored.
    if (dialog.DoModal() != IDOK || !AddDataStore(*configuration, dialog.GetName(), dialog.GetStoreType()))
        return nullptr;

    GetCollection().Reload();
    Refill();
    // `Reload` swallows a failed read, so the new store may be absent from the collection even
    // though it has been stored.
    const ComPtr<CDSBElementImpl> store = GetCollection().Find(dialog.GetName());
    if (!store)
        throw eErrNoData;
    SelectElement(store->GetName());
    return Wrap(store);
}

/// False, and no data store, when the user does not give it its parameters.
bool CDataStoreBrowserImpl::AddDataStore(IConfiguration& configuration, const String& name, const String& storeType)
{
    const ComPtr<IConfigurationNode> storeTypeNode = FindStoreType(configuration, storeType);
    if (!storeTypeNode)
        throw eErrNotFound;

    // The definition is added with an empty parameter text before the user is asked for the
    // parameters, which are then saved under the same name. If that step is cancelled or fails,
    // the definition is taken out again.
    const ComPtr<IConfigurationNode> definition = AddStoreDefinition(*storeTypeNode, name);
    if (EditParameters(name, storeType, {}, {}))
        return true;
    RemoveStoreDefinition(*definition);
    return false;
}

bool CDataStoreBrowserImpl::EditProperties(IPorvDSBElement* element)
{
    if (!element)
        throw eErrNotFound;

    // The texts are copied through the interface, since the caller may pass any implementation of
    // it. The name is needed again after the reload, to select the store.
    const String name = ReadText(*element, &IPorvDSBElement::get_Name);
    const String storeType = ReadText(*element, &IPorvDSBElement::get_Type);
    const String parameters = ReadText(*element, &IPorvDSBElement::get_StoreDefinition);
    if (!EditParameters(name, storeType, parameters, FormatText(IDS_DATA_STORE_PROPERTIES_TITLE, name)))
        return false;

    // No `Refill` is needed here: a row holds the name and the store type's node, not the
    // parameters.
    GetCollection().Reload();
    SelectElement(name);
    return true;
}

/// True when the user has entered parameters and they are stored.
bool CDataStoreBrowserImpl::EditParameters(const String& name, const String& storeType, String parameters,
                                           const String& title)
{
    // An exception while editing skips the saving, and the guard turns it into false. `parameters`
    // is this method's own copy, so the caller's text stays as it was.
    return SUCCEEDED(GuardHResult([&] {
        const auto dialogs = MakeObject<hv::orv::CDialogs>(&GetCollection().GetEnvironment());
        dialogs->EditDataStoreParameter(name, storeType, parameters, title);
        dialogs->SaveDataStoreParameter(name, storeType, parameters);
    }));
}

bool CDataStoreBrowserImpl::RemoveIfConfirmed(CDSBElementImpl& store)
{
    if (!GetDialogs().Confirm(FormatText(IDS_DATA_STORE_CONFIRM_REMOVAL, store.GetName()), IDS_DATA_STORE_WARNING))
        return false;
    RemoveStoreDefinition(store.GetNode());
    return true;
}

bool CDataStoreBrowserImpl::OnBeginLabelEdit()
{
    const ComPtr<CDSBElementImpl> store = FindFocused();
    // Without a focused store nothing forbids the edit; `OnEndLabelEdit` looks the store up again
    // and refuses if it is gone.
    return !store || !store->IsProtected();
}

bool CDataStoreBrowserImpl::OnEndLabelEdit(const String& oldName, const String& newName)
{
    const ComPtr<CDSBElementImpl> store = GetCollection().Find(oldName);
    if (!store)
        return false;
    try
    {
        // No refresh, because the list is still ending its own edit of this label.
        store->Rename(newName, /*refresh*/ false);
        return true;
    }
    catch (cErrCode code)
    {
        GetDialogs().Report(code == eErrProtected ? FormatText(IDS_READ_ONLY, L"Name")
                                                  : DescribeRefusedName(*store, newName));
        return false;
    }
}

void CDataStoreBrowserImpl::FillContextMenu(const CDSBElementImpl* focused)
{
    // Removing and renaming need an unprotected store; export and properties need only a focused
    // one.
    const bool isChangeable = focused && !focused->IsProtected();
    AddMenuPoint(ID_DATA_STORE_NEW, IDS_DATA_STORE_NEW, true);
    AddMenuPoint(ID_DATA_STORE_REMOVE, IDS_DATA_STORE_REMOVE, isChangeable);
    AddMenuPoint(ID_DATA_STORE_EXPORT, IDS_DATA_STORE_EXPORT, focused != nullptr);
    AddMenuPoint(ID_DATA_STORE_PROPERTIES, IDS_DATA_STORE_PROPERTIES, focused != nullptr);
    AddMenuPoint(ID_DATA_STORE_RENAME, IDS_DATA_STORE_RENAME, isChangeable);
}

bool CDataStoreBrowserImpl::RunCommand(int id)
{
    const BrowserDialogs dialogs = GetDialogs();
    IDispatch* const control = GetControl().GetIDispatch();
    // Null when no store has the focus.
    const ComPtr<IPorvDSBElement> focused = GetFocusedElement();
    switch (id)
    {
    case ID_DATA_STORE_NEW:
        dialogs.RunMethod(control, L"New");
        return true;
    case ID_DATA_STORE_REMOVE:
        dialogs.RunMethod(control, L"Delete");
        return true;
    case ID_DATA_STORE_EXPORT:
        // The empty path makes `ExportFile` ask the user for a file.
        dialogs.RunMethod(focused.get(), L"Export", String());
        return true;
    case ID_DATA_STORE_PROPERTIES:
        // `EditProperties` throws for null, so the command does nothing without a focused store.
        if (focused)
            EditProperties(focused.get());
        return true;
    case ID_DATA_STORE_RENAME:
        GetList().EditCurrentLabel();
        return true;
    default:
        // False tells the caller that the id is not one of these commands.
        return false;
    }
}
