#include "Column.h"

#include "ValueBuffer.h"

#include <datacache/Instance.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <set>

namespace DataCache
{
namespace
{

// Rows stand in deques, which grow without copying what they hold and without one huge block.

/// The most room that a list is given ahead: no more than the 32-bit module could ever hold, on either target.
constexpr std::size_t kMostListBytes = 0x7FFFFFFF;

/// The elements of a buffer that `ValueBuffer::Of` made: they are no const objects.
template <class T>
T* Movable(const ValueBuffer& values) noexcept
{
    return const_cast<T*>(values.values.As<T>().data());
}

template <class T>
class ScalarColumn final : public Column
{
public:
    ValuesDa Get(Row row) const noexcept override
    {
        if (row < m_present.size() && m_present[row])
            return m_values[row];
        return {kValueTypeOf<T>, nullptr, 0};
    }

    void Splice(Row row, int, int removeCount, ValuesDa values) override
    {
        if (values.count > 0)
            Set(row, values.As<T>().front());
        else if (removeCount > 0)
        {
            m_values[row] = T();
            m_present[row] = false;
        }
    }

    void Adopt(Row row, ValueBuffer values) override
    {
        if (values.values.count > 0)
            Set(row, std::move(*Movable<T>(values)));
        else
            Splice(row, 0, Get(row).count, {});
    }

    void DropRetired(Row row) override
    {
        if (!std::ranges::all_of(Get(row).template As<ToInstDa*>(), &ToInstDa::IsValid))
            Splice(row, 0, 1, {});
    }

private:
    template <class Value>
    void Set(Row row, Value&& value)
    {
        if (row < m_values.size())
            m_values[row] = std::forward<Value>(value);
        else
        {
            m_present.resize(row + 1);
            m_values.resize(row);
            m_values.push_back(std::forward<Value>(value));
        }
        m_present[row] = true;
    }

    PooledDeque<T> m_values;
    std::vector<bool, PoolAllocator<bool>> m_present;
};

template <class T>
class ListColumn final : public Column
{
    using List = PooledVector<T>;

public:
    ValuesDa Get(Row row) const noexcept override
    {
        if (m_unswept.erase(row) > 0)
            SweepRow(row);
        if (row < m_lists.size())
            return ValuesDa(std::span<const T>(m_lists[row]));
        return {kValueTypeOf<T>, nullptr, 0};
    }

    void Splice(Row row, int offset, int removeCount, ValuesDa values) override
    {
        if (removeCount == 0 && values.count == 0)
            return;
        if (row >= m_lists.size())
            m_lists.resize(row + 1);

        // Overwriting in place keeps the change of one value of a long list from moving the others.
        List& list = m_lists[row];
        const std::span<const T> elements = values.As<T>();
        const int overwritten = std::min(removeCount, values.count);
        const auto next = std::copy_n(elements.begin(), overwritten, list.begin() + offset);
        if (removeCount > overwritten)
            list.erase(next, next + (removeCount - overwritten));
        else
            list.insert(next, elements.begin() + overwritten, elements.end());
        if (list.empty())
            list = List();
    }

    void Adopt(Row row, ValueBuffer values) override
    {
        if (row >= m_lists.size())
            m_lists.resize(row + 1);
        T* const elements = Movable<T>(values);
        m_lists[row].assign(std::make_move_iterator(elements), std::make_move_iterator(elements + values.values.count));
        if (m_lists[row].empty())
            m_lists[row] = List();
    }

    void DropRetired(Row row) override
    {
        if (row < m_lists.size() && !m_lists[row].empty())
            m_unswept.insert(row);
    }

    bool Reserve(Row row, int count) noexcept override
    {
        if (static_cast<std::size_t>(count) > kMostListBytes / sizeof(T))
            return false;
        try
        {
            if (row >= m_lists.size())
                m_lists.resize(row + 1);
            m_lists[row].reserve(count);
            return true;
        }
        catch (const std::exception&)
        {
            return false;
        }
    }

    void Sweep() noexcept override
    {
        for (const Row row : m_unswept)
            SweepRow(row);
        m_unswept.clear();
    }

private:
    void SweepRow(Row row) const noexcept
    {
        if constexpr (std::is_same_v<T, ToInstDa*>)
            std::erase_if(m_lists[row], [](const ToInstDa* instance) { return !instance->IsValid(); });
    }

    mutable PooledDeque<List> m_lists;
    mutable std::set<Row, std::less<Row>, PoolAllocator<Row>> m_unswept;
};

} // namespace

std::unique_ptr<Column> Column::Make(const AttributeDa& attribute)
{
    std::unique_ptr<Column> column;
    VisitStoredType(attribute.type, [&]<class T>(std::type_identity<T>) {
        if (attribute.aggregate == eScalarDa)
            column = std::make_unique<ScalarColumn<T>>();
        else
            column = std::make_unique<ListColumn<T>>();
    });
    return column;
}

} // namespace DataCache
