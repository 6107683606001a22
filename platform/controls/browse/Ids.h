#pragma once

#define IDS_BROWSE_CONTROL 100
