#pragma once

#include "browser/query/FilterFrameWnd.h"
#include "framework/gui/FlexDialog.h"

/// A resizable dialog around a filter frame, with OK, Cancel and Help. It opens where the user last left it.
class CFilterFrameDialog : public CNSFlexDialog, protected CFilterFrameWndCallBack
{
public:
    /// Borrowed for the dialog's run; either may be null.
    void SetImageLists(HIMAGELIST images, HIMAGELIST stateImages) noexcept;

    bool OnCmdMsg(UINT id) override;

protected:
    CFilterFrameDialog(UINT templateId, CFilterFrameWnd::Kind kind, HWND parent);

    /// Where the application's profile keeps the dialog's place.
    virtual const wchar_t* GetProfileSection() const = 0;
    virtual void ShowHelp() = 0;

    CExpandableListCtrl& LeftList() const noexcept { return m_frame.GetLeftList(); }
    CExpandableListCtrl& RightList() const noexcept { return m_frame.GetRightList(); }
    HIMAGELIST Images() const noexcept { return m_images; }
    HIMAGELIST StateImages() const noexcept { return m_stateImages; }

    /// Leaves the lists empty, and the right one without images.
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnHelp(const HELPINFO*) override { ShowHelp(); }
    void OnSize(UINT type, CSize client) override;
    bool OnEraseBackground(HDC dc) override;

private:
    void CreateFrame();
    void SavePlacement() const;
    void RestorePlacement();

    CFilterFrameWnd m_frame;
    HIMAGELIST m_images = nullptr;
    HIMAGELIST m_stateImages = nullptr;
};
