/*
 * Lets one header serve both sides, exporting the marked names when `datacache_EXPORTS` is defined
 * and importing them otherwise.
 */
#pragma once

#ifdef datacache_EXPORTS
#define DATACACHE_API __declspec(dllexport)
#else
#define DATACACHE_API __declspec(dllimport)
#endif
