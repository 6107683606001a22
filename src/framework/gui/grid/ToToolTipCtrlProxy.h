#pragma once

#include <widgets/GridToolTip.h>

namespace sharedsource
{

/// A grid's tool tip that wraps long texts and does not show over an inactive application.
class ToToolTipCtrlProxy : public widgets::GridToolTip
{
public:
    using GridToolTip::GridToolTip;

    void Setup(TextSource source) override
    {
        GridToolTip::Setup(std::move(source));
        SendMessage(TTM_SETMAXTIPWIDTH, 0, kMaxWidth);
    }

    void UpdateText(widgets::GridCell cell) override
    {
        GridToolTip::UpdateText(cell);
        if (!GetActiveWindow())
            SendMessage(TTM_ACTIVATE, FALSE);
    }

private:
    static constexpr int kMaxWidth = 260;
};

} // namespace sharedsource
