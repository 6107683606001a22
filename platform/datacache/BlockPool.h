#pragma once

// Memory for the many small objects that a structure is made of: entity states, columns, instance tables and indexes.
//
// The system's heap under Wine looks first-fit through free lists that each hold a range of sizes above 256 bytes.
// Freeing a structure leaves thousands of blocks there that are too small for the next structure's objects of the
// same range, and every one of those requests walks all of them: reading a store of n entities while another was
// read before cost n². Here each size has its own blocks, so that taking or giving one costs the same however many
// are free. Large blocks, which come few to a container, still come from the heap.

#include <cstddef>
#include <deque>
#include <new>
#include <unordered_map>
#include <vector>

namespace DataCache
{

/// Never null: throws `std::bad_alloc` when the memory cannot be had.
void* TakeBlock(std::size_t bytes);
/// `bytes` is what was asked for when the block was taken.
void GiveBlock(void* block, std::size_t bytes) noexcept;

template <class T>
struct PoolAllocator
{
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(TakeBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { GiveBlock(block, count * sizeof(T)); }

    friend bool operator==(const PoolAllocator&, const PoolAllocator&) noexcept { return true; }
};

/// A base that makes `new` and `delete` of a class and of those derived from it use the pool.
struct Pooled
{
    static void* operator new(std::size_t bytes) { return TakeBlock(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { GiveBlock(block, bytes); }
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;
template <class T>
using PooledDeque = std::deque<T, PoolAllocator<T>>;
template <class Key, class T>
using PooledMap =
    std::unordered_map<Key, T, std::hash<Key>, std::equal_to<Key>, PoolAllocator<std::pair<const Key, T>>>;
template <class Key, class T>
using PooledMultimap =
    std::unordered_multimap<Key, T, std::hash<Key>, std::equal_to<Key>, PoolAllocator<std::pair<const Key, T>>>;

} // namespace DataCache
