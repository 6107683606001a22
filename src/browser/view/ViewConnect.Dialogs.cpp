// The dialogs that the view runs for the filter and the lists.

#include "browser/view/ViewConnect.h"

#include "browser/model/AttributeSelection.h"
#include "browser/query/AttribDialog.h"
#include "browser/query/FilterDialog.h"
#include "browser/query/SearchDialog.h"

int CViewConnect::RunQueryDialog(CIBrowseXFilter& filter, QueryDialogData& data)
{
    if (data.mode == QueryMode::Search)
        return RunDialog(CSearchDialog(filter, data, DialogParent()));
    return RunDialog(CFilterDialog(filter, data, DialogParent()));
}

bool CViewConnect::ChooseAttributes(const String& title, CAttributeSelection& selection, CIBrowseXList& list)
{
    return RunDialog(CAttribDialog(title, selection.GetAllNodes(), list, DialogParent())) == IDOK;
}

int CViewConnect::RunDialog(CFilterFrameDialog&& dialog)
{
    const auto self = shared_from_this();
    dialog.SetImageLists(m_images.Handle(), m_stateImages.Handle());
    return static_cast<int>(dialog.DoModal());
}

/// A view that waits out of sight leaves the dialog to the active window.
HWND CViewConnect::DialogParent() const noexcept
{
    return IsWindowVisible() ? Handle() : nullptr;
}
