#pragma once

#include "base/hv/orv/ErrorCode.h"
#include "module/transfer/MenuPointsIntEx.h"
#include "stores/list/BrowserDialogs.h"
#include "stores/list/ElementListCtrl.h"

#include <winkit/OleControl.h>
#include <winkit/Resources.h>

/// The events that both controls have under the same numbers.
enum StoreBrowserEvent : DISPID
{
    kEventElementDoubleClicked = 3,
    kEventShowingContextMenu = 10,
    kEventContextMenuPointSelected = 11,
    kEventFocusChanged = 12,
    kEventHelpClicked = 13,
};

/// The common logic of the Importlet manager and the data-store browser: it keeps a `List` in step with a `Collection`
/// of elements, runs the context menu, and fires the control's events. `CollectionInt` is the collection's wrapper.
///
/// It is a member of its control, and a reference to it is a reference to the control. Any event may call back, so a
/// row number or a walk over the collection is never kept across one.
template <class Interface, class List, class Collection, class CollectionInt>
class tStoreBrowserImpl : public Interface
{
public:
    using Element = typename Collection::ItemType;
    using ElementDual = typename Interface::ElementDual;
    using ElementsDual = typename Interface::ElementsDual;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept final
    {
        return m_control.QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() noexcept final { return m_control.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() noexcept final { return m_control.Release(); }

    bool Create() final
    {
        if (!m_list.CreateIn(m_control.Handle()))
            return false;
        m_list.Fill(GetRows());
        m_list.SelectRow(0);
        return true;
    }

    void Resize(CSize size) final { m_list.Resize(size); }
    void SetFont(HFONT font) final { m_list.SetFont(font); }
    void SetFocus() final { m_list.SetFocus(); }

    void Refill() final
    {
        if (!m_locked)
            RefillKeepSelection();
    }

    void RenameRow(const String& oldName, const String& newName) final
    {
        if (const int row = m_list.FindRow(oldName); row >= 0)
            m_list.SetItemText(row, 0, newName);
    }

    bool GetLockUpdate() const final { return m_locked; }
    void SetLockUpdate(bool lock) override
    {
        m_locked = lock;
        Refill();
    }

    ComPtr<ElementsDual> GetElements() final { return MakeObject<CollectionInt>(m_collection); }
    ComPtr<ElementDual> GetFocusedElement() final { return Wrap(FindFocused()); }
    ComPtr<ElementDual> GetElementAt(CPoint client) final { return Wrap(ElementOfRow(m_list.HitTestEx(client).row)); }

    String GetFocusedName() const final
    {
        const ComPtr<Element> element = FindFocused();
        return element ? element->GetName() : String();
    }

    void SelectElement(const String& name) final { m_list.SelectRow(std::max(m_list.FindRow(name), 0)); }

    void Delete() final
    {
        const ComPtr<Element> element = FindFocused();
        if (!element)
            return;
        if (element->IsProtected())
            throw hv::orv::com::eErrProtected;
        if (!RemoveIfConfirmed(*element))
            return;

        m_collection->RemoveElement(*element);
        if (!m_locked)
            m_list.RemoveRow(element->GetName());
    }

    void ShowContextMenu(CPoint screen) final
    {
        m_menu->RemoveAll();
        FillContextMenu(FindFocused().get());
        m_control.Fire(kEventShowingContextMenu, GetFocusedElement(), MakeObject<CMenuPointsIntEx>(m_menu));

        // The host may have closed the control.
        if (!m_list.IsWindowVisible())
            return;
        if (const ComPtr<IMenuPointImpl> point = ChooseMenuPoint(*m_menu, m_list.Handle(), screen))
            OnCommand(point->GetID());
    }

    bool OnCommand(int id) final
    {
        if (RunCommand(id))
            return true;
        const ComPtr<IMenuPointImpl> point = m_menu->FindByID(id);
        if (point)
            m_control.Fire(kEventContextMenuPointSelected, GetFocusedElement(), MakeObject<CMenuPointIntEx>(point));
        return static_cast<bool>(point);
    }

    void OnHelpClicked(const String& helpId) final { m_control.Fire(kEventHelpClicked, helpId); }
    void OnDoubleClick() final { FireIfFocused(kEventElementDoubleClicked); }

    void OnFocusChanged(DWORD keyState, bool lost) final
    {
        if (!lost)
            FireIfFocused(kEventFocusChanged, static_cast<long>(keyState));
        else if (m_list.GetCurrentRow() < 0)
            m_control.Fire(kEventFocusChanged, nullptr, static_cast<long>(keyState));
    }

    void OnKeyPressed(UINT key, DWORD keyState) final
    {
        FireIfFocused(m_keyPressedEvent, static_cast<long>(key), static_cast<long>(keyState));
    }

protected:
    /// Loads the collection; throws `hv::orv::Exception` without the runtime.
    tStoreBrowserImpl(COleControl& control, DISPID keyPressedEvent)
        : m_control(control), m_keyPressedEvent(keyPressedEvent)
    {
        m_collection->Reload();
        m_collection->SetBrowser(this);
    }

    ~tStoreBrowserImpl() { m_collection->SetBrowser(nullptr); }

    /// The rows of the visible elements.
    virtual std::vector<ElementRow> GetRows() = 0;
    /// Asks the user, and removes the element's entry from the configuration; false when the user declines.
    virtual bool RemoveIfConfirmed(Element& element) = 0;
    /// Calls `AddMenuPoint` for each of the control's own commands.
    virtual void FillContextMenu(const Element* focused) = 0;
    /// False for a command that is not one of the control's own.
    virtual bool RunCommand(int id) = 0;

    COleControl& GetControl() const noexcept { return m_control; }
    Collection& GetCollection() const noexcept { return *m_collection; }
    List& GetList() noexcept { return m_list; }
    BrowserDialogs GetDialogs() const noexcept { return BrowserDialogs(m_control); }

    ComPtr<Element> FindFocused() const { return ElementOfRow(m_list.GetCurrentRow()); }

    static ComPtr<ElementDual> Wrap(const ComPtr<Element>& element)
    {
        return element ? MakeObject<typename CollectionInt::ElementInt>(element) : nullptr;
    }

    /// Whether or not updates are locked.
    void RefillKeepSelection()
    {
        if (!m_list.Handle())
            return;
        const std::optional<String> current = m_list.GetRowName(m_list.GetCurrentRow());
        // The current row goes with the others: the host hears that none is current only when it does not come back.
        m_list.ChangeRows([&] {
            m_list.Fill(GetRows());
            if (current)
                SelectElement(*current);
        });
    }

    void AddMenuPoint(int id, UINT text, bool enabled) { m_menu->Add(LoadText(text), id)->SetEnable(enabled); }

private:
    ComPtr<Element> ElementOfRow(int row) const
    {
        const std::optional<String> name = m_list.GetRowName(row);
        return name ? m_collection->Find(*name) : nullptr;
    }

    template <class... Values>
    void FireIfFocused(DISPID event, Values... arguments)
    {
        if (const ComPtr<ElementDual> element = GetFocusedElement())
            m_control.Fire(event, element, arguments...);
    }

    COleControl& m_control;
    DISPID m_keyPressedEvent;
    ComPtr<Collection> m_collection = MakeObject<Collection>();
    ComPtr<IMenuPointsImpl> m_menu = CreateMenuPointsCore();
    List m_list{*this};
    bool m_locked = false;
};
