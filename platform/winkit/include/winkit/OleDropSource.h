#pragma once

#include "base/com/RefCounted.h"

/// The source of a drag with the left or the right mouse button, with the system's cursors. Releasing that button
/// drops; Esc or the other button cancels.
class COleDropSource : public ComObject<IDropSource>
{
public:
    COleDropSource() = default;

    /// Follows the mouse, captured by `window` (null: the focused one), until it has left the system's drag rectangle
    /// or the drag delay has passed. False when no button is down, or it is released or the user cancels first.
    bool OnBeginDrag(HWND window) noexcept;

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keys) noexcept override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) noexcept override;

private:
    DWORD m_dropButton = MK_LBUTTON;
};
