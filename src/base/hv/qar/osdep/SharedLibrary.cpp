#include "base/hv/qar/osdep/SharedLibrary.h"

#include "base/hv/qar/osdep/OSException.h"
#include "base/hv/qar/osdep/Path.h"

#include <utility>

namespace hv::qar::osdep
{

namespace
{

constexpr std::uint32_t kNotLoadedError = 9999;

String Decorate(const String& name)
{
    return name.empty() || GetFileName(name).find(L'.') != String::npos ? name : name + L".dll";
}

} // namespace

SharedLibrary::SharedLibrary(const String& name, bool freeOnDestroy, bool alteredSearchPath)
    : m_name(Decorate(name)), m_freeOnDestroy(freeOnDestroy), m_alteredSearchPath(alteredSearchPath)
{
    Load();
}

SharedLibrary::SharedLibrary(const char* name, bool freeOnDestroy, bool alteredSearchPath)
    : m_freeOnDestroy(freeOnDestroy), m_alteredSearchPath(alteredSearchPath)
{
    LoadFile(String(name));
}

SharedLibrary::SharedLibrary(const SharedLibrary& other)
    : m_name(other.m_name), m_freeOnDestroy(other.m_freeOnDestroy), m_alteredSearchPath(other.m_alteredSearchPath)
{
    // By address, since the name may be unknown or may by now lead to another file.
    if (other.IsLoaded())
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(other.m_module),
                           &m_module);
}

SharedLibrary& SharedLibrary::operator=(SharedLibrary other) noexcept
{
    m_name.swap(other.m_name);
    std::swap(m_module, other.m_module);
    std::swap(m_freeOnDestroy, other.m_freeOnDestroy);
    std::swap(m_alteredSearchPath, other.m_alteredSearchPath);
    return *this;
}

void SharedLibrary::Load() noexcept
{
    LoadFile(m_name);
}

void SharedLibrary::Unload() noexcept
{
    if (IsLoaded() && m_freeOnDestroy)
        FreeLibrary(std::exchange(m_module, nullptr));
}

void* SharedLibrary::GetSymbol(const char* name, bool noThrow) const
{
    const FARPROC symbol = IsLoaded() ? GetProcAddress(m_module, name) : nullptr;
    if (!symbol && !noThrow)
        Throw(IsLoaded() ? WinError() : WinError("library not loaded", kNotLoadedError));
    return reinterpret_cast<void*>(symbol);
}

void* SharedLibrary::GetSymbol(const String& name, bool noThrow) const
{
    return GetSymbol(NarrowString(name).c_str(), noThrow);
}

void SharedLibrary::LoadFile(const String& name) noexcept
{
    if (!IsLoaded() && !name.empty())
        m_module = LoadLibraryExW(name.c_str(), nullptr, m_alteredSearchPath ? LOAD_WITH_ALTERED_SEARCH_PATH : 0);
}

} // namespace hv::qar::osdep
