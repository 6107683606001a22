#pragma once

#include "base/hv/qar/osdep/CriticalSection.h"

#include <xercesc/framework/MemoryManager.hpp>

#include <memory>
#include <unordered_set>

/// Memory for Xerces, which does not clean up after a failed allocation. The first blocks come from a reserve that is
/// taken beforehand, and whatever Xerces has left behind is freed with this object.
class CXercesMemory final : public xercesc::MemoryManager
{
public:
    explicit CXercesMemory(std::size_t reserve);
    ~CXercesMemory() override;

    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t size) override;
    void deallocate(void* block) noexcept override;

private:
    void* AllocateBeyondReserve(std::size_t size);

    hv::qar::osdep::CriticalSection m_section;
    std::unique_ptr<std::byte[]> m_reserve;
    void* m_free;
    std::size_t m_freeSize;
    std::unordered_set<void*> m_blocksBeyondReserve;
};
