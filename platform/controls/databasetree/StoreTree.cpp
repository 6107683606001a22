#include "databasetree/StoreTree.h"

#include "databasetree/Ids.h"

#include <winkit/IconFile.h>
#include <winkit/Painting.h>

namespace
{

enum NodeImage : int
{
    eStoreTypeImage,
    ePlainStoreImage,
};

constexpr CSize kImageSize{16, 16};
constexpr COLORREF kTransparent = RGB(255, 0, 255);

} // namespace

bool CStoreTree::CreateFrom(HWND parent, IConfigurationNode& root)
{
    constexpr DWORD kLooks = TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
    if (!Create({.parent = parent, .style = WS_CHILD | WS_VISIBLE | kLooks, .exStyle = WS_EX_CLIENTEDGE}))
        return false;

    m_entries.clear();
    m_images = CImageList::FromBitmapResource(IDB_DATABASE_TREE_NODES, kImageSize, kTransparent);
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(m_images.Handle()));

    const CRedrawLock filling(*this);
    const ComPtr<IConfigurationList> storeTypes = root.GetList(L"/#store_type(name<>'IndexService')");
    while (const ComPtr<IConfigurationNode> storeType = storeTypes->Next())
    {
        // The system's own store types, and what is stored with them, are no user's choice.
        if (!storeType->GetBool(L"system"))
            AddStoreType(*storeType);
    }
    return true;
}

void CStoreTree::AddStoreType(IConfigurationNode& storeType)
{
    const String typeName = storeType.GetText(L"name");
    const String description = storeType.GetText(L"description");
    const String label = description.empty() ? typeName : typeName + L" (" + description + L")";
    const HTREEITEM branch = AddItem(TVI_ROOT, label, eStoreTypeImage, {.storeType = typeName});

    const ComPtr<IConfigurationList> stores = storeType.GetList(L"storedefinitions");
    const int image = stores->Count() > 0 ? AddStoreImage(storeType) : ePlainStoreImage;
    while (const ComPtr<IConfigurationNode> store = stores->Next())
    {
        const String name = store->GetText(L"name");
        AddItem(branch, name, image, {typeName, name});
    }
}

HTREEITEM CStoreTree::AddItem(HTREEITEM parent, const String& label, int image, Entry entry)
{
    TVINSERTSTRUCTW insertion{.hParent = parent, .hInsertAfter = TVI_LAST};
    insertion.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE,
                      .state = TVIS_EXPANDED,
                      .stateMask = TVIS_EXPANDED,
                      .pszText = const_cast<wchar_t*>(label.c_str()),
                      .iImage = image,
                      .iSelectedImage = image};
    const HTREEITEM item = TreeView_InsertItem(Handle(), &insertion);
    if (!item)
        throw std::bad_alloc();

    m_entries.emplace(item, std::move(entry));
    return item;
}

int CStoreTree::AddStoreImage(IConfigurationNode& storeType)
{
    const ComPtr<IConfigurationBytes> bytes = storeType.GetBytes(L"icon");
    const UniqueIcon icon = bytes ? IconFromBytes(bytes->GetData(), bytes->GetSize()) : UniqueIcon();
    const int image = icon ? m_images.Add(icon.get()) : -1;
    return image < 0 ? ePlainStoreImage : image;
}

/// Shades the selection while the focus is on the button that will open it.
bool CStoreTree::OnReflectedNotify(NMHDR& header, LRESULT& result)
{
    if (header.code != NM_CUSTOMDRAW || HasFocus())
        return false;

    auto& drawing = reinterpret_cast<NMTVCUSTOMDRAW&>(header);
    const bool isForItem = drawing.nmcd.dwDrawStage == CDDS_ITEMPREPAINT;
    if (isForItem && (drawing.nmcd.uItemState & CDIS_SELECTED))
        drawing.clrTextBk = InactiveSelectionColor();
    result = isForItem ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
    return true;
}

CStoreTree::Entry CStoreTree::GetSelectedEntry() const
{
    const auto found = m_entries.find(TreeView_GetSelection(Handle()));
    return found != m_entries.end() ? found->second : Entry();
}

bool CStoreTree::IsPointerOnItem() const noexcept
{
    TVHITTESTINFO hit{.pt = ScreenToClient(CPoint::FromLParam(GetMessagePos()))};
    return TreeView_HitTest(Handle(), &hit) && (hit.flags & TVHT_ONITEM);
}
