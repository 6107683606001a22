/*
 * Puts the grid window behind the interface that hosts use. The outer object owns the grid and an
 * adapter through which the settings reader and writer reach the grid's fields. What is shown
 * comes from a row accessor, which is built for an instance or for an element and replaced as a
 * whole. Without one, the grid is empty and both object getters return null.
 */
#include "proplist/PropertyListImpl.h"

#include "base/com/RefCounted.h"
#include "proplist/PropertyList.h"
#include "proplist/PropertyListSettings.h"
#include "resources/proplist/Ids.h"

#include <porvctl.h>
#include <runtime/Instance.h>
#include <winkit/Font.h>
#include <winkit/Resources.h>
#include <winkit/WaitCursor.h>

/// The grid as the reader and the writer of its settings see it.
class CPropertyList::XUserSettings final : public IPropertyListUserSettingsProvider,
                                           public IPropertyListUserSettingsClient
{
public:
    explicit XUserSettings(CPropertyList& grid) : m_grid(grid) {}

    int GetSplitState() const override { return ShareOf(kFullSplitState, m_grid.m_nameShare); }
    bool GetUseDisplayNames() const override { return m_grid.m_useDisplayNames; }
    // The cast makes this a floating-point division: 350 gives 0.35, where dividing integers would
    // give 0. Drawing waits for `End`, so that reading several settings redraws once.
    void SetSplitState(int perMille) override { m_grid.m_nameShare = static_cast<double>(perMille) / kFullSplitState; }
    void SetUseDisplayNames(bool use) override { m_grid.m_useDisplayNames = use; }
    void End() override { m_grid.Redraw(); }

private:
    CPropertyList& m_grid;
};

/// The grid as its host sees it, and its owner.
class CPropertyList::XPropertyListImpl final : public RefCounted<IPropertyListImpl>
{
public:
    explicit XPropertyListImpl(IPropertyListEventsClient* client) : m_grid(*this, client), m_settings(m_grid) {}

    bool Create(const CRect& rect, CWnd* parent, UINT id) override
    {
        constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        if (!m_grid.Create({.parent = parent ? parent->Handle() : nullptr, .rect = rect, .id = id, .style = kStyle}))
            return false;
        // Reached only when the window exists; after a failed creation neither this nor the
        // loading of the accelerators takes place.
        m_grid.Initialize();
        m_grid.m_accelerators = LoadAcceleratorTable(IDR_PROPLIST_ACCELERATORS);
        return true;
    }

    void Move(int cx, int cy) override
    {
        // Changes the size alone: SWP_NOMOVE makes Windows ignore the two zeros for the position,
        // and the other flags keep the stacking order and the activation.
        SetWindowPos(m_grid.Handle(), nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Show(int command) override { m_grid.ShowWindow(command); }
    CWnd* GetWnd() override { return &m_grid; }
    void SetFocus() override { m_grid.SetFocus(); }
    bool PreTranslateMessage(MSG& message) override { return m_grid.PreTranslateMessage(message); }

    void SetFont(HFONT font) override
    {
        // Ends an open edit before the standard style changes beneath it.
        m_grid.EndEdit(false);
        m_grid.Styles()[widgets::kStandardStyle].font = GetLogFont(font);
        m_grid.Redraw();
    }

    ComPtr<IDataCacheInstance> GetInstance() override { return m_grid.m_rows ? m_grid.m_rows->GetInstance() : nullptr; }
    ComPtr<IORVElement> GetElement() override { return m_grid.m_rows ? m_grid.m_rows->GetElement() : nullptr; }

    void SetInstance(IDataCacheInstance* instance) override
    {
        const CWaitCursor waitCursor;
        m_grid.SetRows(instance ? CreateInstancePropertyAccessor(instance) : nullptr);
    }

    void SetElement(IORVElement* element) override
    {
        if (!element)
            return SetInstance(nullptr);

        const CWaitCursor waitCursor;
        ComPtr<IUnknown> instance;
        element->get_Instance(instance.put()); // An element need not have one.
        // The accessor is made before SetRows is entered, so if making it throws, the old rows
        // stay. Its second argument is null when the element has no instance or one without the
        // cache interface.
        m_grid.SetRows(CreateElementPropertyAccessor(element, Query<IDataCacheInstance>(instance).get()));
    }

    String GetUserSettings() override { return WritePropertyListSettings(m_settings); }
    HRESULT SetUserSettings(const String& xml) override { return ReadPropertyListSettings(xml, m_settings); }
    bool GetUseDisplayNames() override { return m_grid.m_useDisplayNames; }

    void SetUseDisplayNames(bool use) override
    {
        m_grid.m_useDisplayNames = use;
        m_grid.Redraw();
    }

    bool GetEnableDragDrop() override { return m_grid.Params().dragEnabled; }
    // Needs no redraw to take effect on the cursor, since the name cells read the flag afresh at
    // each mouse move.
    void SetEnableDragDrop(bool enable) override { m_grid.Params().dragEnabled = enable; }

    void Refresh() override
    {
        // Does nothing when the grid is empty or its element has no instance. The local reference
        // keeps the instance alive until the redraw, even if the rows are replaced meanwhile.
        if (const ComPtr<IDataCacheInstance> instance = GetInstance())
        {
            m_grid.EndEdit(false);
            m_grid.Invalidate(); // Also when the refresh fails, which it does for an instance that has gone.
            instance->Refresh();
            m_grid.Redraw();
        }
    }

private:
    // Has to be declared before `m_settings`, which is built with a reference to it and must be
    // destroyed first.
    CPropertyList m_grid;
    XUserSettings m_settings;
};

ComPtr<IPropertyListImpl> CreatePropertyList(IPropertyListEventsClient* client)
{
    return MakeObject<CPropertyList::XPropertyListImpl>(client);
}
