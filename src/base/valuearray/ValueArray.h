#pragma once

#include "base/datacache/ValueTraits.h"

/// A counted run of values of one type, in storage from the data cache's allocator (`DaNew`).
///
/// To let the data cache fill one: `Allocate` room, have it written, then `Commit` the number of values or `Abort`. In
/// between the array is pending: it looks empty and ignores assignments.
///
/// Instance elements are plain pointers; only `ReleaseAndClear` touches their reference counts. Failures are thrown as
/// `DataCache::cErrCodeDa`.
class ValueArray
{
public:
    using Type = DataCache::cValTypDa;

    ValueArray() noexcept = default;
    ValueArray(Type type, int count, const void* values);
    /// With `adopt`, `data` comes from `DaNew` and now belongs to the array; without, it is copied.
    ValueArray(Type type, int count, void* data, bool adopt);
    ValueArray(const ValueArray& other);
    ~ValueArray();

    ValueArray& operator=(const ValueArray& other);

    /// Null, with the array unchanged, while pending, for a count below 1 and when there is no storage.
    [[nodiscard]] void* Allocate(Type type, int count) noexcept;
    /// Keeps at most the first `count` of the allocated elements.
    void Commit(int count) noexcept;
    void Abort() noexcept;

    void Truncate(int count);
    void Clear() noexcept;
    /// `Clear`, after giving up one reference to each instance element.
    void ReleaseAndClear() noexcept;
    /// Makes the caller the owner of the storage, which the array goes on showing. False when it is not the array's.
    bool Detach() noexcept;
    /// Shows storage that stays the caller's.
    bool Attach(Type type, int count, void* data) noexcept;
    void Swap(ValueArray& other) noexcept;

    /// Copies `values`. `eNoTypeDa` empties the array, and so do null values or a lack of storage; any other type
    /// without elements changes nothing.
    void Set(Type type, const void* values, int count);

    template <DataCache::Element T>
    void Set(const T* values, int count)
    {
        Set(DataCache::kValueTypeOf<T>, values, count);
    }

    template <DataCache::Element T>
    void Set(int count, const T* values)
    {
        Set(values, count);
    }

    /// Makes an array of one element.
    template <DataCache::Element T>
    ValueArray& operator=(const T& value)
    {
        Set(&value, 1);
        return *this;
    }
    ValueArray& operator=(DataCache::IInstanceValue* instance)
    {
        return operator=<DataCache::IInstanceValue*>(instance);
    }
    ValueArray& operator=(const wchar_t* text) { return *this = String(text); }
    /// From the ANSI code page.
    ValueArray& operator=(const char* text) { return *this = String(text); }

    Type GetType() const noexcept { return IsPending() ? DataCache::eNoTypeDa : m_type; }
    int GetCount() const noexcept { return IsPending() ? 0 : m_count; }
    void* GetData() const noexcept { return IsPending() ? nullptr : m_data; }
    /// The index is not checked.
    void* GetElementAddress(int index) const;

    String GetString(int index = 0) const;
    TimeStamp GetTime(int index = 0) const;
    DataCache::IInstanceValue* GetInstance(int index = 0) const;

    /// An element of any numeric type as a `T`. Integers keep their low bits; floating values are truncated toward zero
    /// first, and give 0 when 64 bits do not hold them.
    template <DataCache::NumericElement T>
    T GetNumber(int index = 0) const;

    /// Copies at most `count` elements from `start` on.
    void GetRange(int start, int count, ValueArray& range) const;
    /// Overwrites the elements from `position` on, and grows the array as needed.
    void WriteAt(int position, const ValueArray& source);

    /// Texts are compared with their case, floating values to within one epsilon of this array's element.
    bool operator==(const ValueArray& other) const;

private:
    enum Flag : std::uint32_t
    {
        Pending = 1,
        Borrowed = 2,
    };

    bool IsPending() const noexcept { return (m_flags & Pending) != 0; }
    void ReleaseStorage() noexcept;
    void Replace(Type type, int count, void* data) noexcept;
    void CheckIndex(int index) const;
    void CheckTransfer(int position, const ValueArray& other) const;

    template <class T>
    const T& GetElement(int index) const;

    void* m_data = nullptr;
    std::uint32_t m_flags = 0;
    Type m_type = DataCache::eNoTypeDa;
    int m_count = 0;
};
