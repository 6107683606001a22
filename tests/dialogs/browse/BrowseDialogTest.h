#pragma once

#include "../DialogsTest.h"

/// A host that browses the sample store.
class BrowseDialogTest : public DialogsTest
{
protected:
    BrowseDialogTest() { CopyFileW(SourcePath(L"examples\\data\\sample.browse").c_str(), m_browseFile.c_str(), FALSE); }

    /// Before the members of a derived fixture go.
    void TearDown() override { m_dialogs->ClearTreeNodeBrowserCache(m_store.get()); }

    /// The names of what the host is given; the dialog is shown only when there is a user.
    std::wstring Browse(const User& user, const String& caption = L"Pick")
    {
        std::optional<ExpectedDialog> dialog;
        if (user)
            dialog.emplace(caption, user);

        const auto picked = Adopt(m_api.ShowTreeNodeBrowser(m_dialogs.get(), m_store.get(), &caption, &m_browseFile,
                                                            &m_settingsFile, m_window.Handle(), &m_status));
        return NamesIn(picked.get());
    }

    std::wstring Setting(const wchar_t* section, const wchar_t* entry) const
    {
        wchar_t text[4096];
        GetPrivateProfileStringW(section, entry, L"(none)", text, std::size(text), m_settingsFile.c_str());
        return text;
    }

    static void Touch(const String& file)
    {
        const std::filesystem::path path = file.c_str();
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    }

    ComPtr<IRuntimeStore> m_store = OpenSampleStore();
    String m_browseFile = m_folder.Path(L"sample.browse");
    String m_settingsFile = m_folder.Path(L"settings.ini");
};
