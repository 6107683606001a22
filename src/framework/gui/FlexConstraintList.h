#pragma once

#include "framework/gui/FlexConstraint.h"

#include <optional>
#include <vector>

struct CNSFlexConstraintEntry
{
    int controlId;
    /// Where the control is at the dialog's first size, in client coordinates.
    CRect reference;
    /// Moved at once, instead of together with the others.
    bool immediate;
    std::unique_ptr<CNSFlexHorizontalConstraint> horizontal;
    std::unique_ptr<CNSFlexVerticalConstraint> vertical;
};

/// Lays out the controls of a dialog. Places always derive from the reference rectangles, so rounding never adds up.
class CNSFlexConstraintList
{
public:
    explicit CNSFlexConstraintList(CWnd& owner) noexcept : m_owner(owner) {}

    void Add(int controlId, const CNSFlexHorizontalConstraint& horizontal, const CNSFlexVerticalConstraint& vertical,
             bool immediate);

    /// Starts over for a new window of this client size. The reference rectangles are taken at the next layout.
    void SetOrigin(CSize client) noexcept;
    /// Does nothing before `SetOrigin`, nor until all controls have been found.
    void Layout(CSize client);

private:
    bool Capture();

    CWnd& m_owner;
    std::optional<CSize> m_origin;
    std::vector<CNSFlexConstraintEntry> m_entries;
    bool m_captured = false;
};
