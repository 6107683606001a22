#pragma once

#include <winkit/OleControl.h>

namespace winkit
{

/// Implements some of a control's OLE interfaces on its behalf, with its identity and its reference count. Keeping them
/// apart leaves the names of their many methods free for the control's own.
template <class... Interfaces>
class ControlPart : public Interfaces...
{
public:
    explicit ControlPart(COleControl& control) noexcept : m_control(control) {}
    ControlPart(const ControlPart&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override
    {
        return m_control.QueryInterface(iid, object);
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return m_control.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() noexcept override { return m_control.Release(); }

    /// The pointer that answers `iid`, without a new reference, or null.
    IUnknown* Find(REFIID iid) noexcept
    {
        IUnknown* found = nullptr;
        ((found = iid == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

protected:
    ~ControlPart() = default;

    COleControl& m_control;
};

} // namespace winkit
