/*
 * Serves Xerces from one reserve by moving a pointer forward, and from the heap once a request no
 * longer fits. Only the heap blocks are recorded, which is how `deallocate` and the destructor
 * know what to free.
 */
#include "framework/xml/XercesMemory.h"

#include "base/ScopeExit.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <new>

using hv::qar::osdep::Lock;

CXercesMemory::CXercesMemory(std::size_t reserve)
    : m_reserve(std::make_unique_for_overwrite<std::byte[]>(reserve)), m_free(m_reserve.get()), m_freeSize(reserve)
{
}

CXercesMemory::~CXercesMemory()
{
    for (void* block : m_blocksBeyondReserve)
        ::operator delete(block);
}

void* CXercesMemory::allocate(XMLSize_t size)
{
    const Lock lock(m_section);
    if (!std::align(alignof(std::max_align_t), size, m_free, m_freeSize))
        return AllocateBeyondReserve(size);
    // `std::align` has already taken off the padding, but not the block itself.
    m_freeSize -= size;
    return std::exchange(m_free, static_cast<std::byte*>(m_free) + size);
}

void* CXercesMemory::AllocateBeyondReserve(std::size_t size)
{
    try
    {
        void* const block = ::operator new(size);
        // If the insert throws, no record of the block exists, so it is freed here.
        ScopeExit undo([&] { ::operator delete(block); });
        m_blocksBeyondReserve.insert(block);
        undo.Dismiss();
        return block;
    }
    catch (const std::bad_alloc&)
    {
        throw xercesc::OutOfMemoryException();
    }
}

void CXercesMemory::deallocate(void* block) noexcept
{
    const Lock lock(m_section);
    // A block of the reserve is not in the set: nothing happens, and its space is not reused.
    if (m_blocksBeyondReserve.erase(block) > 0)
        ::operator delete(block);
}
