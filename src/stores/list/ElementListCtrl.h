#pragma once

#include "framework/gui/MessageNesting.h"
#include "stores/list/StoreBrowserInterface.h"

#include <runtime/Configuration.h>
#include <winkit/ImageList.h>
#include <winkit/ListCtrl.h>

#include <optional>

/// What the list shows of an element.
struct ElementRow
{
    String name;
    /// Its icon is the row's.
    ComPtr<IConfigurationNode> storeType;
    /// The texts of the columns after the first.
    std::vector<String> details = {};
};

/// The list of a control, which knows its rows by their names and reports what the user does to the control's browser.
/// Without a window it has no rows and takes none.
class CElementListCtrl : public CListCtrl
{
public:
    ~CElementListCtrl() override { DestroyWindow(); }

    bool CreateIn(HWND parent);
    void Resize(CSize size);

    /// Replaces all rows; none is current afterwards.
    void Fill(const std::vector<ElementRow>& rows);
    /// Runs `change` as one change of the rows. A row that becomes current is reported at once; that none is current
    /// is reported once the change is done, and only if none is then.
    template <class Change>
    void ChangeRows(Change&& change)
    {
        m_nesting.Run(
            *this,
            [&] {
                change();
                return LRESULT(0);
            },
            [&] { ReportPendingLoss(); });
    }
    /// Does nothing when there is a row of that name.
    void AddRow(const ElementRow& row);
    /// Selects the row before it, if there is one, else the one after it where the layout says so.
    void RemoveRow(const String& name);

    int GetCurrentRow() const noexcept { return GetNextItem(-1, m_layout.currentState); }
    /// Nothing for the row -1.
    std::optional<String> GetRowName(int row) const;
    /// Ignores case; -1 when there is none.
    int FindRow(const String& name) const;
    void SelectRow(int row);

    bool OnCmdMsg(UINT id) override;

protected:
    struct Layout
    {
        UINT id;
        /// Beyond the styles that both lists have.
        DWORD style;
        /// What makes a row the current one: LVIS_SELECTED or LVIS_FOCUSED.
        UINT currentState;
        /// Entries of the string table.
        std::vector<UINT> headings;
        /// Whether the row after a removed first row becomes current; else none is.
        bool takesNextAfterFirst = false;
    };

    CElementListCtrl(IStoreBrowserImpl& browser, Layout layout);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedNotify(NMHDR& header, LRESULT& result) override;
    /// After the host has heard of the key: true when the list has a use of its own for it.
    virtual bool OnCommandKey(UINT /*key*/) { return false; }
    /// Whether `OnCommandKey` has a use for the key.
    virtual bool IsCommandKey(UINT /*key*/) const { return false; }

private:
    void OnDestroy() override;
    void OnSetFont(HFONT font) override;
    UINT OnGetDlgCode(const MSG* message) override;
    void OnKeyDown(UINT key) override;
    void OnContextMenu(HWND clicked, CPoint screen) override;
    void OnItemChanged(const NMLISTVIEW& change);
    void ReportPendingLoss();

    void ReplaceRows(const std::vector<ElementRow>& rows);
    void InsertRow(const ElementRow& row, int image);
    int AddImage(const ElementRow& row);
    void FitColumns();

    IStoreBrowserImpl& m_browser;
    Layout m_layout;
    CImageList m_images;
    CMessageNesting m_nesting;
    /// A row has lost the current state inside a message that may yet give it to another.
    bool m_lossPending = false;
};
