#pragma once

#include "framework/gui/grid/ToQuoGrid.h"
#include "module/transfer/MenuPoints.h"
#include "proplist/PropertyAccessor.h"
#include "proplist/PropertyListImpl.h"

/// The property grid's window: names in the row header, values in the only column, and the object's name and type
/// above them. Hosts reach it through `IPropertyListImpl`.
class CPropertyList final : public sharedsource::ToQuoGrid
{
public:
    class XPropertyListImpl;
    class XUserSettings;

    /// `owner` holds this object and is kept alive while a message is handled, since a client may let go of it then.
    CPropertyList(IUnknown& owner, IPropertyListEventsClient* client);

    int GetRowCount() override { return m_rows ? Rows()->GetCount() : 0; }
    int GetColCount() override { return kValueCol; }
    int GetRowHeight(int row) override;
    int GetColWidth(int col) override;

    bool PreTranslateMessage(MSG& message) override;
    bool ProcessKeys(CWnd& sender, UINT message, WPARAM key) override;
    bool OnCmdMsg(UINT id) override;
    // The same as the accelerators do, for a host whose message loop does not offer its keys.
    bool Copy() override { return OnCopy(); }
    bool Paste() override { return OnPaste(); }

private:
    static constexpr int kHeaderRow = 0;
    static constexpr int kNameCol = 0;
    static constexpr int kValueCol = 1;

    struct SortState
    {
        int col;
        bool ascending;
    };

    /// A reference for the length of a call: an element is the host's, and may have the grid show another meanwhile.
    ComPtr<IPropertyAccessor> Rows() const { return m_rows; }
    /// Null empties the grid.
    void SetRows(ComPtr<IPropertyAccessor> rows);
    /// Empty for the header row and for rows that do not exist.
    String NameOfRow(int row);

    void OnGridInitialUpdate() override;
    void RegisterControls() override;
    void RegisterExtraControls() override { RegisterHeaderControls(); }
    void RegisterHeaderControls();

    bool GetStyleRowCol(widgets::GridCell cell, widgets::GridStyle& style) override;
    void SetHeaderStyle(int col, widgets::GridStyle& style);
    void SetPropertyStyle(widgets::GridCell cell, widgets::GridStyle& style);
    String GetCaption();

    bool CanResizeCol(int col) override { return col != kValueCol && ToQuoGrid::CanResizeCol(col); }
    void OnColWidthChanged(int col, ResizeCause cause, int width) override;
    void OnCellClicked(widgets::GridCell cell) override { OnHeaderButtonClicked(cell); }
    void OnHeaderButtonClicked(widgets::GridCell cell);

    using ToQuoGrid::OnContextMenu;
    using ToQuoGrid::ShowContextMenu;
    bool OnContextMenu(const CPoint* point, CWnd& sender, widgets::GridCell cell) override;
    bool ShowContextMenu(CPoint screen);
    String AttributeAtPoint(CPoint screen);
    void OnHelp(const HELPINFO*) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// One condition for each property in `selection`; null when there is none.
    ComPtr<hv::transportData::ITransportDataCollImpl> BuildQueryConditions(const widgets::GridRangeList& selection);
    bool OnCopy();
    bool OnPaste();
    bool StartDrag(widgets::GridCell cell) override;

    IUnknown& m_owner;
    IPropertyListEventsClient* m_client;
    ComPtr<IPropertyAccessor> m_rows;
    ComPtr<IMenuPointsImpl> m_menuPoints = CreateMenuPointsCore();
    /// The property for which the context menu was last opened.
    String m_focusedAttribute;
    double m_nameShare = 0.4;
    /// None until the first sort of the present rows.
    std::optional<SortState> m_sort;
    bool m_useDisplayNames = true;
    HACCEL m_accelerators = nullptr;
};

/// The whole units in `share` of `total`. A share that was computed from whole units gives them back exactly.
int ShareOf(int total, double share);
