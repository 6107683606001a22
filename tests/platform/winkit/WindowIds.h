#pragma once

// The resources in Windows.rc.

#define IDD_SAMPLE 9100
#define IDD_SAMPLE_PLAIN 9101
#define IDC_SAMPLE_NAME 10
#define IDC_SAMPLE_COUNT 11
#define IDC_SAMPLE_CHECK 12
#define IDC_SAMPLE_COMBO 13
#define IDC_SAMPLE_ACTION 14

#define IDR_SAMPLE_KEYS 9100
#define ID_SAMPLE_COPY 9110

#define IDS_SAMPLE_PATTERN 9100
