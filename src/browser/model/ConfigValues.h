#pragma once

// The vocabulary of browse configurations, and how values are read from their instances. The readers accept a null
// instance, of which nothing can be read.

#include <datacache/Instance.h>

#include <optional>
#include <vector>

namespace browseconfig
{

inline constexpr wchar_t kRootEntity[] = L"browseroot";
inline constexpr wchar_t kElementEntity[] = L"browseelement";

// The attributes of an element.
inline constexpr wchar_t kName[] = L"name";
inline constexpr wchar_t kType[] = L"browsetype";
inline constexpr wchar_t kIcon[] = L"browseicon";
inline constexpr wchar_t kOverlay[] = L"browseoverlay";
inline constexpr wchar_t kMetaIcon[] = L"browsemetaicon";
inline constexpr wchar_t kChildren[] = L"browsechildren";
inline constexpr wchar_t kRepresentedBy[] = L"representedby";
inline constexpr wchar_t kElementOptions[] = L"browseoptions";

inline constexpr wchar_t kTreeOptions[] = L"insttreeoptions";
inline constexpr wchar_t kResultOptions[] = L"resultoptions";
inline constexpr wchar_t kListOfAttributes[] = L"listofattributes";

inline constexpr wchar_t kShowMetaInfo[] = L"SHOW_META_INFO";
inline constexpr wchar_t kShowAllRecursive[] = L"SHOW_ALL_ATTRIBUTES_RECURSIVE";

// Each gives nothing when the value is missing, cannot be read, or is the data cache's "no value".
std::optional<String> ReadText(const ToInstDa* instance, const wchar_t* attribute);
std::optional<int> ReadInteger(const ToInstDa* instance, const wchar_t* attribute);

/// All values as texts, "NOVALUE" standing for a missing one; nothing when they cannot be read.
std::optional<std::vector<String>> ReadStringValues(const ToInstDa* instance, const wchar_t* attribute);

/// Ignores case.
bool Contains(const std::vector<String>& keywords, const wchar_t* keyword);
bool HasKeyword(const ToInstDa* instance, const wchar_t* attribute, const wchar_t* keyword);

} // namespace browseconfig
