#include <winkit/FileDialog.h>

#include "FocusKeeper.h"

#include <winkit/MessageBox.h>

#include <cderr.h>

#include <algorithm>
#include <string>

namespace
{

constexpr std::size_t kPathCapacity = 4096;

/// The system wants each part ended by a NUL, and the list by another.
std::wstring ToSystemFilter(const String& filter)
{
    std::wstring parts(filter.view());
    std::ranges::replace(parts, L'|', L'\0');
    return parts + L'\0';
}

const wchar_t* OrNull(const String& text) noexcept
{
    return text.empty() ? nullptr : text.c_str();
}

/// The hook is an unseen child of the dialog. The request's own data is the text for the button.
UINT_PTR CALLBACK NameOkButton(HWND hook, UINT message, WPARAM, LPARAM lParam) noexcept
{
    const auto* notice = reinterpret_cast<const OFNOTIFYW*>(lParam);
    if (message == WM_NOTIFY && notice->hdr.code == static_cast<UINT>(CDN_INITDONE))
        SendMessageW(GetParent(hook), CDM_SETCONTROLTEXT, IDOK, notice->lpOFN->lCustData);
    return 0;
}

} // namespace

INT_PTR CFileDialog::DoModal()
{
    const std::wstring filter = ToSystemFilter(m_options.filter);
    const String extension = m_options.defaultExtension;
    const std::size_t bareExtension = extension.view().find_first_not_of(L"*.");
    std::wstring path(m_options.fileName.view().substr(0, kPathCapacity - 1));
    path.resize(kPathCapacity);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = OwnerWindow(m_options.parent);
    request.lpstrFilter = m_options.filter.empty() ? nullptr : filter.c_str();
    request.nFilterIndex = m_options.filterIndex;
    request.lpstrFile = path.data();
    request.nMaxFile = kPathCapacity;
    request.lpstrInitialDir = OrNull(m_options.initialFolder);
    request.lpstrTitle = OrNull(m_options.title);
    request.Flags = m_options.flags | OFN_EXPLORER | OFN_ENABLESIZING;
    request.lpstrDefExt = bareExtension == std::wstring_view::npos ? nullptr : extension.c_str() + bareExtension;
    if (!m_options.okText.empty())
    {
        request.Flags |= OFN_ENABLEHOOK;
        request.lpfnHook = &NameOkButton;
        request.lCustData = reinterpret_cast<LPARAM>(m_options.okText.c_str());
    }

    const winkit::FocusKeeper focus;
    const auto show = m_kind == Kind::Open ? &GetOpenFileNameW : &GetSaveFileNameW;
    bool chosen = show(&request);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    {
        // A proposed name with forbidden characters must not pass for the user's Cancel.
        path.front() = L'\0';
        chosen = show(&request);
    }
    if (!chosen)
        return IDCANCEL;

    m_path = path.c_str();
    m_options.filterIndex = static_cast<int>(request.nFilterIndex);
    m_options.flags = request.Flags;
    return IDOK;
}
