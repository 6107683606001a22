#pragma once

// A list column is named by an attribute path such as "measurement.name": relation names and, last, the attribute's
// name, joined by dots. Within a part, "%" is written "%25" and "." is written "%2e".

#include "base/hv/qar/StringBase.h"

#include <span>
#include <vector>

/// A path taken apart at its first dot.
class CAttributePath
{
public:
    CAttributePath() = default;
    CAttributePath(const String& relation, const String& attribute) : m_relation(relation), m_attribute(attribute) {}

    bool HasRelation() const noexcept { return !m_relation.empty(); }
    const String& GetRelation() const noexcept { return m_relation; }
    /// With a relation, the rest of the path, still escaped; without, the attribute's plain name.
    const String& GetAttribute() const noexcept { return m_attribute; }

private:
    String m_relation;
    String m_attribute;
};

CAttributePath ParseAttributePath(String::Text text);
String EscapePathPart(String::Text name);

/// Joins paths by commas, with "," and ";" escaped so that the list fits into a `CProperties` value.
String JoinEscapedList(std::span<const String> paths);
/// Drops empty entries.
std::vector<String> SplitEscapedList(String::Text text);

/// Decimal numbers joined by commas. The first stands apart because it is the width of a list's name column.
String JoinIntList(int first, std::span<const int> rest);
/// `first` is -1 for an empty text.
void ParseIntList(String::Text text, int& first, std::vector<int>& rest);
