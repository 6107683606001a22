#pragma once

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

namespace hv::qar::osdep
{

/// A library loaded at run time. A failure to load throws nothing until a symbol is asked for.
class SharedLibrary
{
public:
    SharedLibrary() = default;
    /// Adds ".dll" to a file name without a dot. With `alteredSearchPath` the library's own imports are looked for
    /// beside it.
    explicit SharedLibrary(const String& name, bool freeOnDestroy = true, bool alteredSearchPath = false);
    /// Loads the name as it stands and does not remember it.
    explicit SharedLibrary(const char* name, bool freeOnDestroy = true, bool alteredSearchPath = false);
    /// The copy holds its own reference.
    SharedLibrary(const SharedLibrary& other);
    SharedLibrary& operator=(SharedLibrary other) noexcept;
    virtual ~SharedLibrary() { Unload(); }

    const String& GetName() const noexcept { return m_name; }
    bool IsLoaded() const noexcept { return m_module != nullptr; }
    void Load() noexcept;
    /// Does nothing without `freeOnDestroy`.
    void Unload() noexcept;

    /// A missing library or symbol throws `WinError`, or gives null with `noThrow`.
    void* GetSymbol(const char* name, bool noThrow = false) const;
    void* GetSymbol(const String& name, bool noThrow = false) const;

private:
    void LoadFile(const String& name) noexcept;

    String m_name;
    HMODULE m_module = nullptr;
    bool m_freeOnDestroy = true;
    bool m_alteredSearchPath = false;
};

} // namespace hv::qar::osdep
