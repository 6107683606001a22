#pragma once

#include "base/UniqueHandle.h"
#include "fixtures/ImportHook.h"
#include "support/PrivateConfiguration.h"
#include "support/TestWindow.h"

#include <winkit/ControlHost.h>

#include <string>

/// A host's window and files, which stay while controls come and go. The product's message boxes are not shown but
/// counted.
class Stage
{
public:
    Stage();
    ~Stage();

    /// A new control that fills the window. Throws when it cannot be created.
    std::unique_ptr<CControlHost> Embed(const wchar_t* progId) const;
    /// The store of `kArchiveBody`, opened as a script does. Throws when that fails.
    ComPtr<IUnknown> OpenStore() const;
    const String& BrowseFile() const noexcept { return m_browseFile; }
    const String& ExportFile() const noexcept { return m_exportFile; }
    const PrivateConfiguration& Configuration() const noexcept { return m_configuration; }

    /// Empties the clipboard, forgets the message boxes, and puts `kOldExport` into the export file.
    void Reset() const;
    /// Whether the user has been shown a message since then.
    bool HasShownMessage() const noexcept;

private:
    PrivateConfiguration m_configuration;
    String m_storeFile = m_configuration.Path(L"archive.store");
    String m_browseFile = m_configuration.Path(L"archive.browse");
    String m_exportFile = m_configuration.Path(L"export.ovx");
    /// Wine's spooler, which comes with the common dialogs, loses a handle each time that it is loaded.
    UniqueLibrary m_commonDialogs{LoadLibraryW(L"comdlg32.dll")};
    TestWindow m_window;
    ImportHook m_messageBoxes;
};

inline constexpr char kOldExport[] = "an earlier export";

std::string ReadBytes(const String& path);
/// An ASCII or UTF-16 text without its digits: the time of an export differs from run to run.
std::string WithoutDigits(std::string bytes);

/// The result of a late-bound call that has succeeded; a failure is thrown.
DispatchResult Require(DispatchResult result);
/// The object that such a call has given.
DispatchDriver RequireObject(const DispatchResult& result);

/// Whether the module and the runtime both say that nothing of them is in use, or are not even loaded.
bool CanUnloadServers();
/// Has COM unload the servers that agree to it, at once.
void UnloadUnusedServers();
