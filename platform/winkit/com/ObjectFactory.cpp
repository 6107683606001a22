#include <winkit/ObjectFactory.h>

#include "base/Guard.h"

#include <mutex>
#include <vector>

HRESULT COleObjectFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    return GuardHResult([&] { return m_class.create()->QueryInterface(iid, object); });
}

HRESULT COleObjectFactory::LockServer(BOOL lock) noexcept
{
    static std::mutex mutex;
    static std::vector<ModuleLock> locks;
    return GuardHResult([&] {
        const std::lock_guard guard(mutex);
        if (lock)
            locks.emplace_back();
        else if (!locks.empty())
            locks.pop_back();
    });
}
