#include <datacache/Allocator.h>

#include "base/datacache/ValueTraits.h"

#include <new>

void* DaNew(DataCache::cValTypDa type, int count) noexcept
{
    if (count < 1)
        return nullptr;
    try
    {
        void* data = nullptr;
        DataCache::VisitElementType(type, [&]<class T>(std::type_identity<T>) { data = new T[count](); });
        return data;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void DaDelete(DataCache::cValTypDa type, void* data) noexcept
{
    DataCache::VisitElementType(type, [&]<class T>(std::type_identity<T>) { delete[] static_cast<T*>(data); });
}
