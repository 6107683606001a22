/*
 * Replaces browser controls in the page's own object list with the sub-objects that the derived
 * page picks.
 */
#include "browser/control/COMSubObjectPropertyPage.h"

void COMSubObjectPropertyPage::OnObjectsChanged()
{
    for (ComPtr<IDispatch>& object : GetObjects())
    {
        const auto control = Query<IORVTreeNodeBrowser>(object);
        if (ComPtr<IDispatch> subObject = control ? GetSubObject(*control) : nullptr)
            object = std::move(subObject);
    }
}
