#pragma once

#include <winkit/ObjectFactory.h>
#include <winkit/OlePropertyPage.h>

/// The property page of the data-store-browser control, which has nothing to set.
class CDataStoreBrowserPropPage final : public COlePropertyPage
{
public:
    static const ComClass kClass;

    CDataStoreBrowserPropPage();
};
