/*
 * Drives the system's file dialog by two routes: directly through GetFilename, and through the
 * data store browser for store types that are files. Each test first sets up an ExpectedDialog
 * with the user's part, then makes the call that opens the dialog, and compares the returned text.
 * What the dialog remembers between calls is checked both in the registry and by opening it again.
 */
#include "DialogsTest.h"

#include <dlgs.h>

using namespace hv::orv;

namespace
{

class FileNameDialog : public DialogsTest
{
protected:
    // A null result becomes "(none)", which tells it from an empty text. The filter index goes in
    // and comes out through m_filterIndex, so a test sets it before the call and may read it
    // after.
    std::wstring GetFilename(const String& parameters, const String& key, int dialogType = eFileDialogOpen)
    {
        // The filter holds pairs of a name and a pattern and is counted from 1: "*.txt" is 1 and
        // "*.dat" is 2.
        const String title = L"Pick", filter = L"Text|*.txt|Data|*.dat||", extension = L"txt";
        const std::unique_ptr<String> result(m_api.GetFilename(m_dialogs.get(), &parameters, &m_filterIndex, &key,
                                                               &title, &filter, &extension, &parameters, dialogType,
                                                               &m_status));
        return result ? Exact(*result) : L"(none)";
    }

    /// "type: parameters" after the user's part in the file dialog.
    std::wstring EditFile(String storeType, String parameters, const User& user)
    {
        // Type and parameters are this method's own copies, which the call edits in place; after a
        // cancel they still hold what was given.
        const ExpectedDialog dialog(L"Open Data Store", user);
        String name;
        m_api.ShowDataStoreBrowser(m_dialogs.get(), &name, &storeType, &parameters, &m_status);
        return Exact(storeType + L": " + parameters);
    }

    static User Choose(const String& path)
    {
        return [path](HWND dialog) { ChooseFile(dialog, path); };
    }

    // The combo box counts from 0 and the filter index from 1, so the first filter gives 0 + 1 =
    // 1.
    static LRESULT ShownFilter(HWND dialog) { return SendDlgItemMessageW(dialog, cmb1, CB_GETCURSEL, 0, 0) + 1; }

    int m_filterIndex = 0;
};

TEST_F(FileNameDialog, StartsAtTheGivenFileWithItsReadOnlyBox)
{
    MakeFile(L"R&D\\run.txt");
    // The folder is "R&D" on disk, but the parameters are markup and must hold it as "R&amp;D".
    const String content = m_folder.Path(L"R&amp;D\\run.txt") + L"</filename>";
    const String readOnly = L"<filename readonly=\"yes\">" + content;

    const ExpectedDialog unchanged(L"Pick", Accept);
    EXPECT_EQ(GetFilename(readOnly, L"key"), Exact(readOnly));

    const ExpectedDialog unticked(L"Pick", [](HWND dialog) {
        ClickItem(dialog, chx1);
        Accept(dialog);
    });
    EXPECT_EQ(GetFilename(readOnly, L"key"), Exact(L"<filename readonly=\"no\">" + content));

    // A plain path without tags is accepted too, and comes back escaped, wrapped and marked as not
    // read-only.
    const ExpectedDialog fromBareName(L"Pick", Accept);
    EXPECT_EQ(GetFilename(m_folder.Path(L"R&D\\run.txt"), L"key"), Exact(L"<filename readonly=\"no\">" + content));
}

TEST_F(FileNameDialog, RemembersFolderAndFilterForEachKey)
{
    const String file = MakeFile(L"first\\a.dat");
    const ExpectedDialog first(L"Pick", Choose(file));
    m_filterIndex = 2;
    GetFilename(L"", L"One");
    // The section joins the kind of dialog and the key, here "Open" and "One"; the folder keeps
    // its final backslash and the file name is stored apart.
    EXPECT_EQ(ProfileText(L"PluginFileDialogOpenOne", L"PathName"), Exact(m_folder.Path(L"first\\")));
    EXPECT_EQ(ProfileText(L"PluginFileDialogOpenOne", L"FileName"), L"a.dat");

    const ExpectedDialog other(L"Pick", [&](HWND dialog) {
        // A key that was never used starts at the first filter, although "One" was just left at
        // the second.
        EXPECT_EQ(ShownFilter(dialog), 1);
        // "new" has no extension, so the default one makes it "new.txt".
        ChooseFile(dialog, m_folder.Path(L"new"));
    });
    m_filterIndex = 0;
    EXPECT_EQ(GetFilename(L"", L"Two", eFileDialogSave),
              Exact(L"<filename readonly=\"no\">" + m_folder.Path(L"new.txt") + L"</filename>"));
    EXPECT_EQ(ProfileText(L"PluginFileDialogSaveTwo", L"Index"), L"1");

    // The bare name leads to the right file only if the dialog starts in the folder remembered for
    // "One". The index goes in as 0 and comes back as the remembered 2.
    const ExpectedDialog again(L"Pick", Choose(L"a.dat"));
    m_filterIndex = 0;
    EXPECT_EQ(GetFilename(L"", L"One"), Exact(L"<filename readonly=\"no\">" + file + L"</filename>"));
    EXPECT_EQ(m_filterIndex, 2);
}

TEST_F(FileNameDialog, ReportsCancelAndAnUnknownType)
{
    EXPECT_EQ(GetFilename(L"", L"key", 2), L"(none)");
    EXPECT_EQ(TakeStatus(), -1001);

    const ExpectedDialog canceled(L"Pick", Cancel);
    EXPECT_EQ(GetFilename(L"", L"key"), L"(none)");
    EXPECT_EQ(TakeStatus(), -3001);

    EXPECT_EQ(EditFile(L"MODEL", L"<a>1</a>", Cancel), L"MODEL: <a>1</a>");
    EXPECT_EQ(TakeStatus(), -3001);
}

TEST_F(FileNameDialog, EditsTheFileOfAGivenStoreType)
{
    const String atf = MakeFile(L"run.atf"), model = MakeFile(L"run.EXP");
    // Does not escape, so the path with "&" is written out in its escaped form below.
    const auto tag = [](const String& file) { return L"<filename>" + file + L"</filename>"; };
    MakeFile(L"R&D\\run.atf");
    const String escaped = tag(m_folder.Path(L"R&amp;D\\run.atf"));

    // An ATF path is wrapped in a tag, and other tags such as <a> stay. Choosing an ATF file under
    // "model" changes the type to ATF and adds the load mode MODEL, unless one is given: X stays
    // X. CSV takes the general form with the read-only attribute, and there <a> is dropped.
    const struct
    {
        String storeType, parameters;
        User user;
        String expected;
    } cases[] = {
        {L"ATF", atf, Accept, L"ATF: " + tag(atf)},
        {L"ATF", L"<a>1</a>" + escaped, Accept, L"ATF: <a>1</a>" + escaped},
        {L"model", L"", Choose(model), L"model: " + tag(model)},
        {L"model", tag(model), Choose(atf), L"ATF: " + tag(atf) + L"<loadmode>MODEL</loadmode>"},
        {L"MODEL", L"<loadmode>X</loadmode>", Choose(atf), L"ATF: " + tag(atf) + L"<loadmode>X</loadmode>"},
        {L"CSV", L"<a>1</a>", Choose(atf), L"CSV: <filename readonly=\"no\">" + atf + L"</filename>"},
    };
    for (const auto& edit : cases)
        EXPECT_EQ(EditFile(edit.storeType, edit.parameters, edit.user), Exact(edit.expected));
    EXPECT_EQ(TakeStatus(), 0);
}

} // namespace
