#pragma once

/// The code of the language that the texts are in.
#define IDS_LANGUAGE 5000
