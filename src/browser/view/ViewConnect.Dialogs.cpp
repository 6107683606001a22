// The dialogs that the view runs for the filter and the lists.

#include "browser/view/ViewConnect.h"

int CViewConnect::RunQueryDialog(CIBrowseXFilter&, QueryDialogData&)
{
    return IDCANCEL;
}

bool CViewConnect::ChooseAttributes(const String&, CAttributeSelection&, CIBrowseXList&)
{
    return false;
}
