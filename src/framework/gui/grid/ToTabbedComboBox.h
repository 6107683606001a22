#pragma once

#include <widgets/GridComboControl.h>

namespace sharedsource
{

/// A tabbed combo box cell that leaves no trace when it hides, and stores nothing when it loses the focus because its
/// grid has been hidden.
class ToTabbedComboBox : public widgets::GridComboControl
{
public:
    using GridComboControl::GridComboControl;

    void Hide() override;

protected:
    void OnKillFocus(HWND next) override;
};

} // namespace sharedsource
