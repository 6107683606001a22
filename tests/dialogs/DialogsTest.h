/*
 * Sets up what the dialog tests share: a host API, a dialogs object made through it, and helpers
 * that press buttons or read the registry. API calls write their outcome through a pointer to
 * m_status, and TakeStatus reads and resets it, so each check sees only the calls since the last
 * one. Help requests come back through a callback that adds to m_helpIds.
 */
#pragma once

#include "main/TempFolder.h"
#include "main/Text.h"
#include "resources/dialogs/Ids.h"
#include "support/HostApi.h"
#include "support/Input.h"
#include "support/Popups.h"
#include "support/PrivateConfiguration.h"
#include "support/ScratchRegistry.h"
#include "support/Screen.h"
#include "support/Stores.h"
#include "support/TestWindow.h"

#include <fstream>

/// A plain C++ host with a window, a dialogs object, an empty profile and a copy of the default configuration.
class DialogsTest : public testing::Test
{
protected:
    using User = std::function<void(HWND dialog)>;

    DialogsTest()
    {
        // The members are complete before this body runs, so CreateDialogs has already been
        // called.
        m_api.Init();
        // Captures nothing, so it can serve as a plain function pointer; the vector travels as the
        // untyped second argument.
        const auto note = [](int helpId, void* ids) { static_cast<std::vector<int>*>(ids)->push_back(helpId); };
        m_dialogs->SetHelpCallback(note, &m_helpIds);
    }

    // Runs before m_dialogs lets go of its object, since members are destroyed after this body.
    ~DialogsTest() override { m_api.Cleanup(); }

    /// The status of the last call, which is cleared for the next.
    int TakeStatus() { return std::exchange(m_status, 0); }

    /// An empty file in the test's folder.
    String MakeFile(const String& name) const
    {
        const std::filesystem::path path = m_folder.Path(name).c_str();
        // The name may hold folders, as "first\a.dat" does, and opening a stream creates none.
        std::filesystem::create_directories(path.parent_path());
        const std::ofstream file(path);
        return path.c_str();
    }

    static String ProfileKey(const String& section) { return L"Software\\Halvern\\Common\\ORV\\porvctl\\" + section; }

    static std::wstring ProfileText(const String& section, const wchar_t* entry)
    {
        return RegistryText(HKEY_CURRENT_USER, ProfileKey(section), entry);
    }

    static CRect PlaceOf(HWND window)
    {
        CRect place;
        GetWindowRect(window, &place);
        return place;
    }

    static void Place(HWND window, const CRect& place)
    {
        MoveWindow(window, place.left, place.top, place.Width(), place.Height(), TRUE);
    }

    static void Accept(HWND dialog) { ClickItem(dialog, IDOK); }
    static void Cancel(HWND dialog) { ClickItem(dialog, IDCANCEL); }

    const TempFolder m_folder;
    const PrivateConfiguration m_configuration;
    const ScratchRegistry m_profile{HKEY_CURRENT_USER};
    const HostApi m_api;
    const TestWindow m_window{{900, 700}};
    // Stands before m_dialogs, whose initialiser passes its address; initialised later, it would
    // wipe what CreateDialogs wrote.
    int m_status = 0;
    const ComPtr<hv::orv::IDialogs> m_dialogs = Adopt(m_api.CreateDialogs(TestEnvironment().get(), &m_status));
    std::vector<int> m_helpIds;
};
