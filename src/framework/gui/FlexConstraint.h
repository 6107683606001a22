#pragma once

#include <winkit/Wnd.h>

#include <memory>
#include <new>

enum class FlexAxis
{
    Horizontal,
    Vertical
};

/// Which share of a dialog's growth moves a control's two edges on one axis: first the left or top one, then the right
/// or bottom one.
template <FlexAxis Axis>
class tFlexConstraint
{
public:
    constexpr tFlexConstraint(float first, float second) noexcept : m_first(first), m_second(second) {}
    constexpr tFlexConstraint(const tFlexConstraint&) = default;
    constexpr tFlexConstraint& operator=(const tFlexConstraint&) = default;
    virtual ~tFlexConstraint() = default;

    /// Null when memory runs out.
    virtual std::unique_ptr<tFlexConstraint> Clone() const
    {
        return std::unique_ptr<tFlexConstraint>(new (std::nothrow) tFlexConstraint(*this));
    }

    /// Lets a derived constraint work out its factors, when the controls' first places are taken. `originExtent` is the
    /// dialog's first client width or height.
    virtual void Prepare(CWnd& /*dialog*/, int /*originExtent*/) {}

    float GetFirstFactor() const noexcept { return m_first; }
    float GetSecondFactor() const noexcept { return m_second; }
    void SetFirstFactor(float factor) noexcept { m_first = factor; }
    void SetSecondFactor(float factor) noexcept { m_second = factor; }

private:
    float m_first;
    float m_second;
};

using CNSFlexHorizontalConstraint = tFlexConstraint<FlexAxis::Horizontal>;
using CNSFlexVerticalConstraint = tFlexConstraint<FlexAxis::Vertical>;

inline const CNSFlexHorizontalConstraint g_flexHorzFixed{0, 0};
inline const CNSFlexHorizontalConstraint g_flexHorzMove{1, 1};
inline const CNSFlexHorizontalConstraint g_flexHorzStretch{0, 1};
inline const CNSFlexVerticalConstraint g_flexVertFixed{0, 0};
inline const CNSFlexVerticalConstraint g_flexVertMove{1, 1};
inline const CNSFlexVerticalConstraint g_flexVertStretch{0, 1};
