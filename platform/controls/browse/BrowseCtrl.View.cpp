#include "browse/BrowseCtrl.h"

#include "base/Guard.h"

namespace
{

constexpr wchar_t kFilterActive[] = L"FilterActive";
constexpr wchar_t kFilterFileName[] = L"FilterFileName";
constexpr wchar_t kShowMetaInfo[] = L"ShowMetaInfo";
constexpr wchar_t kShowTypeInfo[] = L"ShowTypeInfo";
constexpr wchar_t kShowValueInfo[] = L"ShowValueInfo";
constexpr wchar_t kUserSettings[] = L"UserSettings";

/// Each switch rebuilds the trees, so only a change is passed on.
HRESULT Switch(const DispatchDriver& object, const wchar_t* property, bool on)
{
    return object.Get(property).ToBool() == on ? S_OK : object.Put(property, on).status;
}

} // namespace

HRESULT CBrowseCtrl::get_FilterActive(VARIANT_BOOL* active) noexcept
{
    return ReturnValue(active, [&] { return m_browser.GetDispatch().Get(kFilterActive).ToBool(); });
}

HRESULT CBrowseCtrl::put_FilterActive(VARIANT_BOOL active) noexcept
{
    return GuardHResult([&] { return Switch(m_browser.GetDispatch(), kFilterActive, active); });
}

HRESULT CBrowseCtrl::get_ShowMetaInfo(VARIANT_BOOL* show) noexcept
{
    return ReturnValue(show, [&] { return GetTree().Get(kShowMetaInfo).ToBool(); });
}

HRESULT CBrowseCtrl::put_ShowMetaInfo(VARIANT_BOOL show) noexcept
{
    return GuardHResult([&] { return Switch(GetTree(), kShowMetaInfo, show); });
}

HRESULT CBrowseCtrl::get_ShowTypeInfo(VARIANT_BOOL* show) noexcept
{
    return ReturnValue(show, [&] { return GetTree().Get(kShowTypeInfo).ToBool(); });
}

HRESULT CBrowseCtrl::put_ShowTypeInfo(VARIANT_BOOL show) noexcept
{
    return GuardHResult([&] { return Switch(GetTree(), kShowTypeInfo, show); });
}

HRESULT CBrowseCtrl::get_ShowValueInfo(VARIANT_BOOL* show) noexcept
{
    return ReturnValue(show, [&] { return GetTree().Get(kShowValueInfo).ToBool(); });
}

HRESULT CBrowseCtrl::put_ShowValueInfo(VARIANT_BOOL show) noexcept
{
    return GuardHResult([&] { return Switch(GetTree(), kShowValueInfo, show); });
}

HRESULT CBrowseCtrl::SetFilterFileName(BSTR file, long* status) noexcept
{
    return ReturnValue(status, [&] { return m_browser.GetDispatch().Put(kFilterFileName, BstrToString(file)).status; });
}

HRESULT CBrowseCtrl::GetFilterFileName(VARIANT* file, long* status) noexcept
{
    return ReturnValue(status, [&] { return Answer(file, m_browser.GetDispatch().Get(kFilterFileName).ToText()); });
}

String CBrowseCtrl::ReadSettings() const
{
    return m_browser.GetDispatch().Get(kUserSettings).ToText();
}

CBrowseCtrl::Status CBrowseCtrl::ApplySettings(const String& settings)
{
    ThrowIfFailed(m_browser.GetDispatch().Put(kUserSettings, settings).status);
    return eDone;
}

HRESULT CBrowseCtrl::GetProperties(VARIANT* text, long* status) noexcept
{
    return ReturnValue(status, [&] { return Answer(text, PropertiesFromSettings(ReadSettings())); });
}

HRESULT CBrowseCtrl::SetProperties(BSTR text, VARIANT_BOOL redraw, long* status) noexcept
{
    return ReturnValue(status, [&] {
        ApplySettings(SettingsFromProperties(BstrToString(text)));
        if (redraw)
            RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return eDone;
    });
}

CBrowseCtrl::Status CBrowseCtrl::GetTreeState(TreeState state, BSTR prefix, VARIANT* text) const
{
    return Answer(text, BstrToString(prefix) + TreeStateFromSettings(state, ReadSettings()));
}

CBrowseCtrl::Status CBrowseCtrl::SetTreeState(TreeState state, BSTR prefix, BSTR text)
{
    const String start = BstrToString(prefix);
    const String whole = BstrToString(text);
    if (!whole.view().starts_with(start.view()))
        return eForeignText;
    return ApplySettings(SettingsFromTreeState(state, whole.Mid(start.length())));
}

HRESULT CBrowseCtrl::GetOpenBranches(VARIANT* text, BSTR prefix, long* status) noexcept
{
    return ReturnValue(status, [&] { return GetTreeState(TreeState::OpenBranches, prefix, text); });
}

HRESULT CBrowseCtrl::SetOpenBranches(BSTR text, BSTR prefix, long* status) noexcept
{
    return ReturnValue(status, [&] { return SetTreeState(TreeState::OpenBranches, prefix, text); });
}

HRESULT CBrowseCtrl::GetFirstVisible(VARIANT* text, BSTR prefix, long* status) noexcept
{
    return ReturnValue(status, [&] { return GetTreeState(TreeState::FirstVisible, prefix, text); });
}

HRESULT CBrowseCtrl::SetFirstVisible(BSTR text, BSTR prefix, long* status) noexcept
{
    return ReturnValue(status, [&] { return SetTreeState(TreeState::FirstVisible, prefix, text); });
}
