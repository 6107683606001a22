/*
 * Presents one attribute of an instance, or of an entity, through the value-access interface. The
 * typed getters go through `Read`, which checks the index with `Holds` and then asks the cache.
 * Without an instance only the type and the listing can be had: the count is 0, so every index is
 * out of range and the null pointer is not followed.
 */
#include "store/Attribute.h"

#include "store/Values.h"

#include "base/datacache/ValueTraits.h"

#include <optional>
#include <string>

using namespace hv::orv;

namespace orvcore
{

namespace
{

/// Keeps a copy of what it needs of the definition, which a refresh replaces. Values are read anew each time.
class Attribute final : public ComObject<IRuntimeAttribute, IValueAccess>
{
public:
    // An attribute that is not scalar reports itself as not listed, even where the definition
    // lists it.
    Attribute(const DataCache::AttributeDa& definition, Instance* instance)
        : m_instance(instance),
          m_name(definition.name),
          m_type(ToDataType(definition.type)),
          m_listed(definition.listed && definition.aggregate == DataCache::eScalarDa)
    {
    }

    std::int64_t GetValueCount() override { return m_instance ? m_instance->Data().CountValues(m_name) : 0; }
    DataType GetDataType() override { return m_type; }
    bool IsListed() override { return m_listed; }

    unsigned GetFlags(std::int64_t index) override
    {
        // Callers count from 0 and the cache from 1, so index 0 asks for value 1. A place that is
        // counted but holds no value gives 0.
        return Holds(index) && HasValue(m_instance->Data(), m_name, index + 1) ? kValuePresent : 0;
    }

    std::uint8_t GetUInt8(std::int64_t index) override { return Read<std::uint8_t>(index); }
    std::uint16_t GetUInt16(std::int64_t index) override { return Read<std::uint16_t>(index); }
    std::uint32_t GetUInt32(std::int64_t index) override { return Read<std::uint32_t>(index); }
    std::int16_t GetInt16(std::int64_t index) override { return Read<std::int16_t>(index); }
    std::int32_t GetInt32(std::int64_t index) override { return Read<std::int32_t>(index); }
    float GetFloat(std::int64_t index) override { return Read<float>(index); }
    double GetDouble(std::int64_t index) override { return Read<double>(index); }
    String GetString(std::int64_t index) override { return Read<String>(index); }
    TimeStamp GetTime(std::int64_t index) override { return Read<TimeStamp>(index); }

    String GetDigits(std::int64_t index) override
    {
        const DataCache::ValuesDa values = Holds(index) ? m_instance->Data().PeekValues(m_name) : DataCache::ValuesDa();
        std::optional<String> digits;
        DataCache::VisitElementType(values.type, [&]<class T>(std::type_identity<T>) {
            // An integer is written out in decimal straight from its element, and other types fall
            // back to `Read<String>`. The elements are counted from 0, so the index is used as it
            // is, unlike in `Read`.
            if constexpr (std::is_integral_v<T>)
                digits = String(std::to_wstring(values.As<T>()[index]).c_str());
        });
        return digits ? *std::move(digits) : Read<String>(index);
    }

private:
    bool Holds(std::int64_t index) { return index >= 0 && index < GetValueCount(); }

    template <class T>
    T Read(std::int64_t index)
    {
        const auto value =
            Holds(index) ? m_instance->Data().GetVal<T>(m_name, static_cast<int>(index) + 1) : std::nullopt;
        // An index out of range and a value that the cache does not deliver both end here, so no
        // default is passed off as a value.
        if (!value)
            ThrowException(m_name + L" has no such value", eStatusInvalidArgument);
        return *value;
    }

    ComPtr<Instance> m_instance;
    String m_name;
    DataType m_type;
    bool m_listed;
};

} // namespace

ComPtr<IRuntimeAttribute> CreateAttribute(const DataCache::AttributeDa* definition, Instance* instance)
{
    return definition ? MakeObject<Attribute>(*definition, instance) : nullptr;
}

} // namespace orvcore
