#pragma once

#include "browser/model/ITNBConfig.h"

#include <winkit/Controls.h>
#include <winkit/Dialog.h>

#include <optional>

class CTreeController;

/// "Browser Settings": whether instances are read in pages, and how many at a time.
class CTreeOptionDialog : public CDialog
{
public:
    /// Help goes to the controller's view; there is none for a null controller.
    CTreeOptionDialog(CTreeController* controller, ITNBConfig::Paging paging);

    ITNBConfig::Paging GetPaging() const noexcept { return m_paging; }

    bool OnCmdMsg(UINT id) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnHelp(const HELPINFO*) override;
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    void EnableMaximum() noexcept;

    CTreeController* m_controller;
    /// The host may destroy the browser inside its help event.
    std::optional<Watch> m_controllerAlive;
    ITNBConfig::Paging m_paging;
    CSpinButtonCtrl m_spin;
};
