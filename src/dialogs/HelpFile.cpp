#include "dialogs/HelpFile.h"

#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/osdep/FileNameParts.h"
#include "base/hv/qar/osdep/SharedLibrary.h"

#include <htmlhelp.h>

namespace
{

bool IsWinHelpFile(const String& path)
{
    return hv::qar::osdep::FileNameParts(path).extension == L".hlp";
}

void ShowHtmlHelp(HWND window, const String& path)
{
    // The library is never freed: its help windows outlive any call.
    static const hv::qar::osdep::SharedLibrary library(String(L"hhctrl.ocx"), /*freeOnDestroy=*/false);
    if (void* const entry = library.GetSymbol("HtmlHelpW", /*noThrow=*/true))
        reinterpret_cast<decltype(&HtmlHelpW)>(entry)(window, path.c_str(), HH_DISPLAY_TOPIC, 0);
}

} // namespace

String LocateHelpFile(const String& path)
{
    const bool isWinHelp = IsWinHelpFile(path);
    const auto page = isWinHelp ? String::npos : path.find(L"::");
    if (!isWinHelp && page == String::npos)
        return path;

    const bool exists = GetFileAttributesW(path.Mid(0, page).c_str()) != INVALID_FILE_ATTRIBUTES;
    return exists ? path : hv::orv::GetBinDir() + path;
}

bool ShowHelpFile(HWND window, const String& path, long topic)
{
    if (path.empty())
        return false;

    const String located = LocateHelpFile(path);
    if (IsWinHelpFile(path))
        WinHelpW(window, located.c_str(), topic != 0 ? HELP_CONTEXT : HELP_CONTENTS, topic);
    else
        ShowHtmlHelp(window, located);
    return true;
}
