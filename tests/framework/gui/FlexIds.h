#pragma once

// The resources in Flex.rc.

#define IDD_FLEX 9200
#define IDC_FLEX_FIELD 10
#define IDC_FLEX_COMBO 11
#define IDC_FLEX_GROUP 12
#define IDC_FLEX_APPLY 12321
