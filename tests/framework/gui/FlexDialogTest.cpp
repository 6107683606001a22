/*
 * Drives a small dialog derived from the flexible base class, with real windows, mouse and
 * keyboard. Constraints are added before the dialog is created; after that its size is changed by
 * code, messages or dragging, and the controls' places are compared with those at the start. Other
 * tests run it modally, where validation decides whether OK and Apply go through, and the
 * overridden hooks note the order in which they are called.
 */
#include "FlexIds.h"

#include "framework/gui/ToBaseDlg.h"
#include "main/Text.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"

#include <winkit/Controls.h>
#include <winkit/Font.h>

namespace
{

// Overrides the hooks of the base class so that a test can choose the font and the valid input and
// read the order of calls.
struct SampleFlexDialog : sharedsource::ToBaseDlg<CNSFlexDialog>
{
    explicit SampleFlexDialog(UINT id = IDD_FLEX) : ToBaseDlg(id) {}

    const wchar_t* face = nullptr;
    String field;
    std::string calls;

    bool GetDialogFont(LOGFONTW& font) override
    {
        // Set to show that the height is ignored: the font test expects -11 with and without a
        // face.
        font.lfHeight = -40;
        // False without a face, which leaves the dialog its default font; otherwise lstrcpyW gives
        // a non-null pointer, so true.
        return face && lstrcpyW(font.lfFaceName, face);
    }

    void DoDataExchange(CDataExchange& exchange) override { exchange.Text(IDC_FLEX_FIELD, field); }
    // The context is the length that the field must have: with 2, "xy" is valid and "x" is not.
    bool Validate(int context) override { return field.length() == static_cast<unsigned>(context); }
    void OnTemplateReady(const DLGTEMPLATE*) override { calls += "ready "; }
    void OnBeforeModal() override { calls += "before "; }
    void OnAfterModal() override { calls += "after"; }
};

class FlexDialog : public testing::Test
{
protected:
    // A failed assertion here ends Open, but not the test that called it.
    void Open()
    {
        ASSERT_GT(m_dialog.Create(nullptr), 0);
        m_first = m_dialog.GetWindowRect();
    }

    // Counts from the first size, not the current one: GrowBy(10, 10) followed by GrowBy(20, 20)
    // makes the dialog 20 larger, not 30.
    void GrowBy(int dx, int dy) { m_dialog.MoveWindow({m_first.TopLeft(), m_first.Size() + CSize(dx, dy)}); }

    SampleFlexDialog m_dialog;
    CRect m_first;
};

TEST_F(FlexDialog, ControlsFollowTheirSharesOfTheGrowth)
{
    m_dialog.AddConstraint(IDOK, g_flexHorzMove, g_flexVertFixed);
    m_dialog.AddConstraint(IDC_FLEX_GROUP, g_flexHorzStretch, g_flexVertStretch, true);
    // Both edges take the same share, so Cancel moves without growing. Fractions are cut off: half
    // of 101 gives 50, and 0.3 of 5 gives 1.
    m_dialog.AddConstraint(IDCANCEL, {0.5f, 0.5f}, {0.3f, 0.3f});
    Open();
    const CRect ok = m_dialog.GetItemRect(IDOK);
    const CRect group = m_dialog.GetItemRect(IDC_FLEX_GROUP);
    const CRect cancel = m_dialog.GetItemRect(IDCANCEL);

    GrowBy(101, 5);
    // Minimizing must not start a layout; the places checked below are still those of the enlarged
    // dialog.
    m_dialog.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(m_dialog.GetItemRect(IDOK), ok.Offset(101, 0));
    EXPECT_EQ(m_dialog.GetItemRect(IDC_FLEX_GROUP), CRect(group.TopLeft(), group.Size() + CSize(101, 5)));
    EXPECT_EQ(m_dialog.GetItemRect(IDCANCEL), cancel.Offset(50, 1));

    // Smaller than the dialog was at first: the controls return to their first places and go no
    // further.
    m_dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(10, 10));
    EXPECT_EQ(m_dialog.GetItemRect(IDC_FLEX_GROUP), group);
    EXPECT_EQ(m_dialog.GetItemRect(IDCANCEL), cancel);
}

TEST_F(FlexDialog, TheUserCanEnlargeItButNotShrinkIt)
{
    m_dialog.AddConstraint(IDC_FLEX_GROUP, g_flexHorzStretch, g_flexVertStretch);
    m_dialog.AddConstraint(IDC_FLEX_COMBO, g_flexHorzStretch, g_flexVertFixed);
    for (const int button : {IDOK, IDCANCEL, IDC_FLEX_APPLY})
        m_dialog.AddConstraint(button, g_flexHorzMove, g_flexVertFixed);
    Open();
    m_dialog.ShowWindow(SW_SHOW);
    // The height of the combo box with its list open, which stretching the box sideways must not
    // change.
    const auto droppedHeight = [&] {
        CRect dropped;
        SendDlgItemMessageW(m_dialog.Handle(), IDC_FLEX_COMBO, CB_GETDROPPEDCONTROLRECT, 0,
                            reinterpret_cast<LPARAM>(&dropped));
        return dropped.Height();
    };
    const int firstDroppedHeight = droppedHeight();
    const CRect group = m_dialog.GetItemRect(IDC_FLEX_GROUP);
    // Two pixels inside the window, where its sizing corner can be grabbed.
    const CPoint corner = m_first.BottomRight() - CSize(2, 2);

    Drag(corner, corner + CSize(100, 50));
    Photograph(L"flex-dialog");
    EXPECT_EQ(m_dialog.GetWindowRect().Size(), m_first.Size() + CSize(100, 50));
    EXPECT_EQ(droppedHeight(), firstDroppedHeight);
    // A strip 10 pixels high over the group's old bottom edge, reaching past its old right edge;
    // remains of the old frame would show here.
    EXPECT_TRUE(
        Picture(m_dialog.Handle()).IsPlain({group.left + 5, group.bottom - 5, group.right + 5, group.bottom + 5}));

    // Pulls 60 pixels beyond the first corner, yet the dialog stops at its first size.
    Drag(corner + CSize(100, 50), corner - CSize(60, 60));
    EXPECT_EQ(m_dialog.GetWindowRect(), m_first);
}

TEST_F(FlexDialog, TheLayoutWaitsForAMissingControlAndSkipsADestroyedOne)
{
    // No control has this id yet. Its constraint comes before that of OK, and while it is missing
    // OK does not move either.
    constexpr int kLate = 99;
    m_dialog.AddConstraint(kLate, g_flexHorzMove, g_flexVertMove);
    m_dialog.AddConstraint(IDOK, g_flexHorzMove, g_flexVertMove);
    Open();
    const CRect ok = m_dialog.GetItemRect(IDOK);
    GrowBy(10, 10);
    EXPECT_EQ(m_dialog.GetItemRect(IDOK), ok);

    CButton late;
    ASSERT_TRUE(late.Create({.parent = m_dialog.Handle(), .id = kLate}));
    GrowBy(20, 20);
    // OK makes up for the growth it missed, moving the full 20 from its first place.
    EXPECT_EQ(m_dialog.GetItemRect(IDOK), ok.Offset(20, 20));

    late.DestroyWindow();
    GrowBy(30, 30);
    EXPECT_EQ(m_dialog.GetItemRect(IDOK), ok.Offset(30, 30));
}

TEST_F(FlexDialog, OkAndApplyNeedValidInput)
{
    m_dialog.SetValidationContext(2);
    ExpectedDialog user(L"Flex", [&](HWND dialog) {
        const HWND apply = GetDlgItem(dialog, IDC_FLEX_APPLY);
        EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_FLEX_COMBO, CB_GETCOUNT, 0, 0), 1);
        EXPECT_FALSE(IsWindowEnabled(apply));
        m_dialog.SetModified(true);
        TypeInto(dialog, IDC_FLEX_FIELD, L"x");
        // One character fails validation, so the change stays pending and Apply stays enabled.
        ClickItem(dialog, IDC_FLEX_APPLY);
        EXPECT_TRUE(IsWindowEnabled(apply));

        TypeInto(dialog, IDC_FLEX_FIELD, L"xy");
        ClickItem(dialog, IDC_FLEX_APPLY);
        EXPECT_FALSE(IsWindowEnabled(apply));
        EXPECT_FALSE(m_dialog.IsModified());
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(m_dialog.DoModal(), IDOK);
    EXPECT_EQ(m_dialog.calls, "ready before after");

    // A refused OK leaves the dialog to see the Cancel that follows.
    m_dialog.field = L"x";
    // Both messages are posted and wait in the queue. If the first one closed the dialog, DoModal
    // would return IDOK.
    ExpectedDialog again(L"Flex", [](HWND dialog) {
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
}

TEST_F(FlexDialog, ShowsEightPointsOfTheChosenFace)
{
    for (const wchar_t* face : {L"Tahoma", static_cast<const wchar_t*>(nullptr)})
    {
        SampleFlexDialog dialog;
        dialog.face = face;
        ASSERT_GT(dialog.Create(nullptr), 0);
        EXPECT_STREQ(GetLogFont(dialog.GetFont()).lfFaceName, face ? face : L"MS Sans Serif");
        // Eight points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11; the
        // minus sign marks a character height.
        EXPECT_EQ(GetLogFont(dialog.GetFont()).lfHeight, -11);
    }
}

TEST_F(FlexDialog, ReportsAMissingTemplate)
{
    SampleFlexDialog unknown(IDD_FLEX + 1);
    EXPECT_EQ(unknown.DoModal(), -1);
    EXPECT_EQ(unknown.Create(nullptr), -3);
    EXPECT_EQ(unknown.calls, "");

    // Id 0 fails later than an unknown id: the modal hooks run, but no template gets ready.
    SampleFlexDialog none(0);
    EXPECT_EQ(none.DoModal(), -1);
    EXPECT_EQ(none.Create(nullptr), -2);
    EXPECT_EQ(none.calls, "before after");
}

} // namespace
