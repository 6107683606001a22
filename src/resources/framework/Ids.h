#pragma once

/// The code of the language that the texts are in.
#define IDS_LANGUAGE 5000
#define IDS_INVALID_DATE 5090
