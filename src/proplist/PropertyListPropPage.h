#pragma once

#include <winkit/ObjectFactory.h>
#include <winkit/OlePropertyPage.h>

/// The property page of the property-list control, which has nothing to set.
class CPropertyListPropPage final : public COlePropertyPage
{
public:
    static const ComClass kClass;

    CPropertyListPropPage();
};
