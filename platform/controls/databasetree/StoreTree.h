#pragma once

#include <runtime/Configuration.h>
#include <winkit/ImageList.h>
#include <winkit/Wnd.h>

#include <unordered_map>

/// A tree view of the configuration's store types, each with its data stores.
class CStoreTree final : public CWnd
{
public:
    /// A store type has no name; no item has neither.
    struct Entry
    {
        String storeType;
        String name;
    };

    ~CStoreTree() override { DestroyWindow(); }

    /// Fills the new window of `parent` from the root of the configuration.
    bool CreateFrom(HWND parent, IConfigurationNode& root);

    Entry GetSelectedEntry() const;
    /// Whether the pointer was on an item's icon or text when the message being handled was made.
    bool IsPointerOnItem() const noexcept;

private:
    const wchar_t* WindowClass() const override { return WC_TREEVIEWW; }
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;

    void AddStoreType(IConfigurationNode& storeType);
    HTREEITEM AddItem(HTREEITEM parent, const String& label, int image, Entry entry);
    int AddStoreImage(IConfigurationNode& storeType);

    CImageList m_images;
    std::unordered_map<HTREEITEM, Entry> m_entries;
};
