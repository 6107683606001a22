/*
 * Exports the library's symbols in its own build and imports them elsewhere.
 */
#pragma once

#ifdef storage_EXPORTS
#define STORAGE_API __declspec(dllexport)
#else
#define STORAGE_API __declspec(dllimport)
#endif
