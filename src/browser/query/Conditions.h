#pragma once

// An entity's filter as the rows of text that the query dialogs edit, and back.

#include "browser/model/IBrowseXFilter.h"

/// Either text may be empty: the row then states no condition, unless it reads as a held condition on the empty text.
struct ConditionRow
{
    /// As the user knows it, which need not be the store's name.
    String attribute;
    String operatorText;
    String operand;
};

enum class OperandProblem
{
    eNone,
    /// A text that is no value of the attribute's type, or an attribute that is not there.
    eNoValue,
    /// Quotes that do not close, or a value left out.
    eUnreadableList,
    /// Not as many values as the operator takes.
    eWrongCount,
};

struct FilterFromRows
{
    /// Nothing when there is no condition, or the data cache rejects them.
    std::optional<ToFilterDa> filter;
    /// The first row that cannot be made a criterion; there is then no filter.
    std::optional<int> badRow;
    OperandProblem problem = OperandProblem::eNone;
    /// A criterion was made from a row's text, rather than kept.
    bool built = false;
};

/// What the user may choose from, beginning with the empty text.
std::vector<String> OfferedOperators();

/// A row for each attribute that has a condition in `filter` or names the entity's instances; with `allAttributes`, for
/// each that can have a condition.
std::vector<ConditionRow> ListConditions(const CIBrowseXFilter& browseFilter, const ToEntityDa& entity,
                                         const std::optional<ToFilterDa>& filter, bool allAttributes);

/// Joins the rows' conditions by "and". A row that still reads as it does in `previous` keeps its criterion, of which
/// the text may show only a part: six digits of a number, whole seconds. A new criterion gets `caseSensitive`; its
/// operand cell may list several values (`JoinOperands`), as many as its operator takes.
FilterFromRows BuildFilter(const CIBrowseXFilter& browseFilter, const ToEntityDa& entity,
                           std::span<const ConditionRow> rows, const std::optional<ToFilterDa>& previous,
                           bool caseSensitive);
