#include "BlockPool.h"

#include "base/Win32.h"

#include <array>
#include <cstdint>

namespace DataCache
{
namespace
{

/// The system's granularity of reserving memory, so that a slab is found from any of its blocks by masking.
constexpr std::size_t kSlabBytes = 64 * 1024;
/// Every block is a multiple of this, which is also the alignment of what the heap hands out.
constexpr std::size_t kGrain = 16;
/// Above this, blocks come from the heap.
constexpr std::size_t kLargestBlock = 1024;

struct FreeBlock
{
    FreeBlock* next;
};

/// A list that a slab is in: it has a link for each.
struct Links
{
    struct Slab* previous = nullptr;
    struct Slab* next = nullptr;
};

/// The blocks of one size that one reservation holds. Its first block is this header.
struct Slab
{
    std::size_t blockBytes;
    /// Where the blocks that were never taken begin.
    std::size_t untouched;
    /// Taken blocks.
    std::size_t used = 0;
    FreeBlock* free = nullptr;
    /// In the list of its size's slabs that have a block to give, while it has one.
    Links open;
    bool isOpen = false;
    /// In the list of all slabs.
    Links all;

    bool IsFull() const noexcept { return !free && untouched + blockBytes > kSlabBytes; }
};

constexpr std::size_t kHeaderBytes = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

void Link(Slab*& first, Slab& slab, Links Slab::*links) noexcept
{
    (slab.*links) = {nullptr, first};
    if (first)
        (first->*links).previous = &slab;
    first = &slab;
}

void Unlink(Slab*& first, Slab& slab, Links Slab::*links) noexcept
{
    const Links own = slab.*links;
    (own.previous ? (own.previous->*links).next : first) = own.next;
    if (own.next)
        (own.next->*links).previous = own.previous;
    slab.*links = {};
}

/// Locked by a slim lock, which needs no memory of its own and nothing when the library goes.
class Pool
{
public:
    /// Gives the memory back when the library is unloaded, by which time every structure is gone.
    ~Pool()
    {
        for (Slab* slab = m_all; slab;)
        {
            Slab* const next = slab->all.next;
            if (slab->used == 0)
                Release(*slab);
            slab = next;
        }
    }

    void* Take(std::size_t bytes)
    {
        AcquireSRWLockExclusive(&m_lock);
        Slab*& open = m_open[ClassOf(bytes)];
        if (!open && !Reserve((ClassOf(bytes) + 1) * kGrain, open))
        {
            ReleaseSRWLockExclusive(&m_lock);
            throw std::bad_alloc();
        }
        Slab& slab = *open;

        void* block = slab.free;
        if (slab.free)
            slab.free = slab.free->next;
        else
        {
            block = reinterpret_cast<char*>(&slab) + slab.untouched;
            slab.untouched += slab.blockBytes;
        }
        ++slab.used;
        if (slab.IsFull())
            Close(slab);
        ReleaseSRWLockExclusive(&m_lock);
        return block;
    }

    void Give(void* block) noexcept
    {
        AcquireSRWLockExclusive(&m_lock);
        Slab& slab = *reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(kSlabBytes - 1));
        slab.free = new (block) FreeBlock{slab.free};
        --slab.used;
        if (!slab.isOpen)
            Open(slab);
        // One empty slab of each size stays, so that a block taken and given in turn does not reserve each time.
        if (slab.used == 0 && (slab.open.previous || slab.open.next))
            Release(slab);
        ReleaseSRWLockExclusive(&m_lock);
    }

private:
    static std::size_t ClassOf(std::size_t bytes) noexcept { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

    /// Makes a slab of blocks of that size the first open one; false when there is no memory.
    bool Reserve(std::size_t blockBytes, Slab*& open) noexcept
    {
        void* memory = VirtualAlloc(nullptr, kSlabBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (!memory)
            return false;
        Slab* slab = new (memory) Slab{blockBytes, kHeaderBytes};
        Link(m_all, *slab, &Slab::all);
        Open(*slab);
        return open == slab;
    }

    void Open(Slab& slab) noexcept
    {
        Link(m_open[ClassOf(slab.blockBytes)], slab, &Slab::open);
        slab.isOpen = true;
    }

    void Close(Slab& slab) noexcept
    {
        Unlink(m_open[ClassOf(slab.blockBytes)], slab, &Slab::open);
        slab.isOpen = false;
    }

    void Release(Slab& slab) noexcept
    {
        if (slab.isOpen)
            Close(slab);
        Unlink(m_all, slab, &Slab::all);
        VirtualFree(&slab, 0, MEM_RELEASE);
    }

    SRWLOCK m_lock = SRWLOCK_INIT;
    std::array<Slab*, kLargestBlock / kGrain> m_open{};
    Slab* m_all = nullptr;
};

/// Constant-initialized, so that it is ready before any other static object of the library asks for memory.
constinit Pool g_pool;

} // namespace

void* TakeBlock(std::size_t bytes)
{
    return bytes > kLargestBlock ? ::operator new(bytes) : g_pool.Take(bytes);
}

void GiveBlock(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes > kLargestBlock)
        ::operator delete(block);
    else
        g_pool.Give(block);
}

} // namespace DataCache
