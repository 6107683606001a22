/*
 * Numbers the texts for the runtime's class and for a script's failed `OpenStore`.
 */
#pragma once

#define IDS_RUNTIME_CLASS 1
#define IDS_CANNOT_OPEN_STORE 2
