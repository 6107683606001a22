#pragma once

#include <datacache/Attribute.h>
#include <datacache/Values.h>

#include <optional>

class ToStructureDa;

namespace DataCache
{
class InstanceTable;
}

/// One instance of an entity. The object keeps its address for as long as its structure lives, so a plain pointer to
/// it never dangles: an instance that was deleted, or that a refresh no longer found, is merely not `IsValid`, and has
/// no entity, no attributes and no values.
///
/// Its attributes are its entity's, followed by its own. Values are numbered from 1 and are converted between the
/// attribute's type and the caller's by the structure's converter. A change that fails changes nothing.
class DATACACHE_API ToInstDa final : public DataCache::IInstanceValue
{
public:
    using AttributeKey = DataCache::AttributeKeyDa;
    using Status = DataCache::cErrCodeDa;

    ToInstDa(ToEntityDa& entity, std::int64_t id) noexcept : m_entity(&entity), m_id(id) {}
    ToInstDa(const ToInstDa&) = delete;
    ToInstDa& operator=(const ToInstDa&) = delete;

    /// A counted reference (`ComPtr<ToInstDa>`) keeps the whole structure alive.
    unsigned long AddRef() noexcept;
    unsigned long Release() noexcept override;

    bool IsValid() const noexcept { return m_row != kNoRow; }
    /// Null when the instance is gone.
    ToEntityDa* GetMyEntity() const noexcept { return IsValid() ? m_entity : nullptr; }
    ToStructureDa& GetDastru() const noexcept;

    /// Unique within the entity, and the same after a refresh. An integer attribute "id" shows it.
    std::int64_t GetId() const noexcept { return m_id; }
    /// The number of the instance's entity in its structure; 0 when the instance is gone.
    int GetKindNumber() const noexcept override;
    /// The entity's name, a blank and the id.
    String GetKeyText() const override;

    /// The attribute's index; 0 when there is no such attribute.
    int GetChannelIndex(std::wstring_view name) const noexcept;
    /// Null when there is no such attribute.
    const DataCache::AttributeDa* GetAttribute(AttributeKey attribute) const noexcept;
    std::vector<const DataCache::AttributeDa*> ListOwnAttributes() const;
    /// Gives this instance alone a further attribute, of any type but a reference.
    [[nodiscard]] Status AddOwnAttribute(const DataCache::AttributeDa& attribute);
    [[nodiscard]] Status RemoveOwnAttribute(std::wstring_view name);

    /// The values as they are stored, without a copy; good until the structure next changes. References are not null.
    /// Texts are as the cache keeps them: a present one that reads like the no-value text has a backslash before it.
    DataCache::ValuesDa PeekValues(AttributeKey attribute) const noexcept;
    int CountValues(AttributeKey attribute) const noexcept { return PeekValues(attribute).count; }

    /// Reads `count` values from number `start` on into ready-made elements of `type`. Texts are given as the converter
    /// reads them, so a missing one is the no-value text; so is a present text that reads like it.
    [[nodiscard]] Status GetVal(AttributeKey attribute, int start, int count, void* values,
                                DataCache::cValTypDa type) const;

    /// One value; nothing when it is missing or does not convert.
    template <DataCache::Element T>
    std::optional<T> GetVal(AttributeKey attribute, int position = 1) const
    {
        T value{};
        if (GetVal(attribute, position, 1, &value, DataCache::kValueTypeOf<T>) != DataCache::eOkDa)
            return std::nullopt;
        return value;
    }

    /// `count` values from number `start` on, or all the rest; nothing when they cannot be read.
    template <DataCache::Element T>
    std::optional<std::vector<T>> GetValues(AttributeKey attribute, int start = 1, int count = -1) const
    {
        if (count < 0)
            count = CountValues(attribute) - start + 1;
        std::vector<T> values(count > 0 ? count : 0);
        if (GetVal(attribute, start, count, values.data(), DataCache::kValueTypeOf<T>) != DataCache::eOkDa)
            return std::nullopt;
        return values;
    }

    /// Overwrites the values from number `start` on, which may be one past the last; the list grows as needed.
    [[nodiscard]] Status SetVal(AttributeKey attribute, DataCache::ValuesDa values, int start = 1);
    [[nodiscard]] Status AddVal(AttributeKey attribute, DataCache::ValuesDa values);
    /// Replaces all values; `{}` leaves the attribute without a value.
    [[nodiscard]] Status SetValues(AttributeKey attribute, DataCache::ValuesDa values);
    /// Makes room for `count` values of a list, so that it can grow to that length without running out of memory;
    /// `eNoMemoryDa` when there is not enough, or when they would take more than 2 GiB. Values stay as they are.
    [[nodiscard]] Status Reserve(AttributeKey attribute, int count);

private:
    friend DataCache::InstanceTable;

    static constexpr std::uint32_t kNoRow = 0xFFFFFFFF;

    Status Splice(AttributeKey attribute, int start, int removeCount, DataCache::ValuesDa values);

    ToEntityDa* m_entity;
    std::int64_t m_id;
    std::uint32_t m_row = kNoRow;
};
