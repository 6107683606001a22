#pragma once

#include <porvctl.h>
#include <winkit/OlePropertyPage.h>

/// A property page that edits a sub-object of each browser control that it is given. Any other object is edited itself.
class COMSubObjectPropertyPage : public COlePropertyPage
{
protected:
    using COlePropertyPage::COlePropertyPage;

    /// Null leaves the control in its place.
    virtual ComPtr<IDispatch> GetSubObject(IORVTreeNodeBrowser& control) = 0;

private:
    void OnObjectsChanged() override;
};
