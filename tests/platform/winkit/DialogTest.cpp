#include "WindowIds.h"

#include "main/Paths.h"
#include "main/Text.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/Screen.h"
#include "support/TestWindow.h"

#include <dlgs.h>
#include <winkit/Controls.h>
#include <winkit/Dialog.h>
#include <winkit/DialogTemplate.h>
#include <winkit/FileDialog.h>
#include <winkit/Font.h>
#include <winkit/MessageBox.h>

#include <stdexcept>

namespace
{

struct SampleDialog : CDialog
{
    explicit SampleDialog(HWND parent = nullptr) : CDialog(IDD_SAMPLE, parent) {}

    String name = L"first";
    int count = 5;
    bool limited = false;
    CComboBox combo;
    int changes = 0;
    int helpRequests = 0;
    std::function<void()> initialize = [] {};
    std::function<void()> action = [] {};

    void DoDataExchange(CDataExchange& exchange) override
    {
        exchange.Text(IDC_SAMPLE_NAME, name);
        exchange.Integer(IDC_SAMPLE_COUNT, count, 1, INT_MAX);
        exchange.Check(IDC_SAMPLE_CHECK, limited);
        exchange.Control(IDC_SAMPLE_COMBO, combo);
    }

    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        initialize();
        return true;
    }

    bool OnControlCommand(UINT, UINT code) override
    {
        changes += code == EN_CHANGE;
        return false;
    }

    bool OnCmdMsg(UINT id) override
    {
        if (id != IDC_SAMPLE_ACTION)
            return CDialog::OnCmdMsg(id);
        std::function<void()>{action}();
        return true;
    }

    void OnHelp(const HELPINFO*) override { ++helpRequests; }
};

class Dialog : public testing::Test
{
protected:
    void TearDown() override { EXPECT_TRUE(IsWindowEnabled(m_host.Handle())); }

    TestWindow m_host;
    SampleDialog m_dialog;
};

TEST_F(Dialog, IsWorkedWithTheKeyboardAndGivesItsOwnerBack)
{
    CEdit focused;
    ASSERT_TRUE(focused.Create(m_host.Filling()));
    focused.SetFocus();

    ExpectedDialog user(L"Sample", [&](HWND dialog) {
        Photograph(L"sample-dialog");
        EXPECT_FALSE(IsWindowEnabled(m_host.Handle()));
        EXPECT_EQ(m_dialog.GetWindowRect().Center(), m_host.GetWindowRect().Center());
        EXPECT_EQ(ItemText(dialog, IDC_SAMPLE_COUNT), L"5");
        EXPECT_EQ(m_dialog.changes, 0);
        EXPECT_EQ(m_dialog.combo.FindStringExact(L"THREE"), 1);

        TypeText(L"Second");
        PressKey(VK_F1);
        PressKey(VK_TAB);
        TypeText(L" 2147483647 ");
        PressKey('L', {VK_MENU});
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(m_dialog.DoModal(), IDOK);

    EXPECT_EQ(Exact(m_dialog.name), L"Second");
    EXPECT_EQ(m_dialog.count, INT_MAX);
    EXPECT_TRUE(m_dialog.limited);
    EXPECT_EQ(m_dialog.helpRequests, 1);
    EXPECT_EQ(m_dialog.Handle(), nullptr);
    EXPECT_TRUE(focused.HasFocus());
}

TEST_F(Dialog, StaysOpenOnTheFieldThatWasRefused)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L"Please enter an integer."},
        {L"12x", L"Please enter an integer."},
        {L"0", L"Please enter an integer between 1 and 2147483647."},
        {L"4294967297", L"Please enter an integer between 1 and 2147483647."},
    };
    ExpectedDialog user(L"Sample", [&](HWND dialog) {
        for (const auto& [typed, complaint] : cases)
        {
            TypeInto(dialog, IDC_SAMPLE_COUNT, typed);
            ExpectedMessageBox box;
            ClickItem(dialog, IDOK);
            EXPECT_EQ(box.Text(), complaint);
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SAMPLE_COUNT));
        }
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(m_dialog.count, 5);
}

TEST_F(Dialog, ItsOwnLoopPreTranslatesKeys)
{
    ExpectedDialog user(L"Sample", [](HWND) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); });
    EXPECT_EQ(m_dialog.DoModal(), IDOK);
}

TEST_F(Dialog, AHandlersExceptionReachesTheCaller)
{
    const auto fail = [] { throw std::domain_error("no"); };
    m_dialog.action = fail;
    ExpectedDialog user(L"Sample", [](HWND dialog) { ClickItem(dialog, IDC_SAMPLE_ACTION); });
    EXPECT_THROW(m_dialog.DoModal(), std::domain_error);
    EXPECT_EQ(m_dialog.Handle(), nullptr);

    m_dialog.initialize = fail;
    EXPECT_THROW(m_dialog.DoModal(), std::domain_error);
    EXPECT_THROW(m_dialog.Create(m_host.Handle()), std::domain_error);
    EXPECT_EQ(m_dialog.Handle(), nullptr);
}

TEST_F(Dialog, TheExceptionOfAChildDialogEndsTheOuterOne)
{
    CDialogTemplate childTemplate;
    ASSERT_TRUE(childTemplate.Load(IDD_SAMPLE));
    childTemplate.ModifyStyle(WS_POPUP | WS_CAPTION | DS_MODALFRAME, WS_CHILD | WS_VISIBLE | DS_CONTROL);
    SampleDialog child;
    child.action = [] { throw std::domain_error("no"); };
    m_dialog.initialize = [&] {
        ASSERT_TRUE(child.CreateIndirect(childTemplate.Get(), m_dialog.Handle()));
        child.PostMessage(WM_COMMAND, IDC_SAMPLE_ACTION);
    };
    EXPECT_THROW(m_dialog.DoModal(), std::domain_error);
}

TEST_F(Dialog, EndsWhenItCannotGoOn)
{
    EXPECT_EQ(CDialog(IDD_SAMPLE_PLAIN + 1).DoModal(), -1);

    m_dialog.initialize = [&] { m_dialog.EndDialog(42); };
    EXPECT_EQ(m_dialog.DoModal(), 42);

    m_dialog.initialize = [] { PostQuitMessage(3); };
    EXPECT_EQ(m_dialog.DoModal(), IDCANCEL);
    MSG quit{};
    while (quit.message != WM_QUIT && PeekMessageW(&quit, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&quit);
    EXPECT_EQ(quit.message, UINT{WM_QUIT});
    EXPECT_EQ(quit.wParam, 3u);

    auto doomed = std::make_unique<SampleDialog>();
    doomed->action = [&] { doomed.reset(); };
    doomed->initialize = [&] { doomed->PostMessage(WM_COMMAND, IDC_SAMPLE_ACTION); };
    EXPECT_EQ(doomed->DoModal(), IDCANCEL);
}

TEST_F(Dialog, AModelessOneLeavesItsOwnerEnabledAndHidesAtItsEnd)
{
    ASSERT_TRUE(m_dialog.Create(m_host.Handle()));
    m_dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(IsWindowEnabled(m_host.Handle()));
    TypeInto(m_dialog.Handle(), IDC_SAMPLE_COUNT, L"8");
    ClickItem(m_dialog.Handle(), IDOK);
    EXPECT_EQ(m_dialog.count, 8);
    EXPECT_FALSE(m_dialog.IsWindowVisible());
}

TEST_F(Dialog, BothKindsOfTemplateTakeAnotherFont)
{
    for (const UINT id : {IDD_SAMPLE, IDD_SAMPLE_PLAIN})
    {
        // Names of odd and even length move the controls' records differently.
        for (const wchar_t* face : {L"Tahoma", L"Courier New"})
        {
            CDialogTemplate copy;
            ASSERT_TRUE(copy.Load(id));
            copy.SetFont(face, 12);
            CDialog dialog;
            ASSERT_TRUE(dialog.CreateIndirect(copy.Get(), m_host.Handle()));

            EXPECT_STREQ(GetLogFont(dialog.GetFont()).lfFaceName, face);
            EXPECT_EQ(GetLogFont(dialog.GetFont()).lfHeight, -16);
            EXPECT_EQ(dialog.GetText(), L"Sample");
            EXPECT_EQ(WindowText(dialog.GetDlgItem(IDOK)), L"OK");
        }
    }
}

TEST_F(Dialog, TheFileDialogReportsThePathAndTheFilter)
{
    CFileDialog save(CFileDialog::Kind::Save, {.title = L"Export",
                                               .filter = L"Texts|*.txt|Exports|*.ovx||",
                                               .filterIndex = 2,
                                               .defaultExtension = L"*.ovx",
                                               .initialFolder = BinPath()});
    ExpectedDialog choosing(L"Export", [](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessageW(dialog, cmb1, CB_GETCOUNT, 0, 0), 2);
        ChooseFile(dialog, L"not yet there");
    });
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), BinPath(L"not yet there.ovx"));
    EXPECT_EQ(save.GetFilterIndex(), 2);

    ExpectedDialog cancelling(L"", [](HWND dialog) { ClickItem(dialog, IDCANCEL); });
    EXPECT_EQ(CFileDialog(CFileDialog::Kind::Open, {}).DoModal(), IDCANCEL);
}

TEST_F(Dialog, ThoseOfTheSystemGiveTheFocusBack)
{
    const TestWindow owner;
    CEdit field;
    field.Create(owner.Filling());
    field.SetFocus();

    const ExpectedMessageBox box;
    ShowMessageBox(field.Handle(), L"Read this");
    EXPECT_TRUE(field.HasFocus());

    const ExpectedDialog cancelling(L"", [](HWND dialog) { ClickItem(dialog, IDCANCEL); });
    CFileDialog(CFileDialog::Kind::Open, {.parent = field.Handle()}).DoModal();
    EXPECT_TRUE(field.HasFocus());
}

} // namespace
