#pragma once

// The objects that stand for a store's instances, entities and attributes. Each keeps its store alive. Failures are
// thrown as `hv::orv::Exception`; reading an instance that a refresh has removed is one.

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <runtime/DataType.h>

#include <cstdint>
#include <vector>

class TimeStamp;
struct IRuntimeStore;

/// A value is there when its flags have all of these bits.
constexpr unsigned kValuePresent = 0xF;

/// The values of an attribute, counted from 0 and converted to the type that is asked for.
struct IValueAccess : IUnknown
{
    /// 0 for a missing value and beyond the last one.
    virtual unsigned GetFlags(std::int64_t index) = 0;
    virtual std::uint8_t GetUInt8(std::int64_t index) = 0;
    virtual std::uint16_t GetUInt16(std::int64_t index) = 0;
    virtual std::uint32_t GetUInt32(std::int64_t index) = 0;
    virtual std::int16_t GetInt16(std::int64_t index) = 0;
    virtual std::int32_t GetInt32(std::int64_t index) = 0;
    virtual float GetFloat(std::int64_t index) = 0;
    virtual double GetDouble(std::int64_t index) = 0;
    virtual String GetString(std::int64_t index) = 0;
    virtual TimeStamp GetTime(std::int64_t index) = 0;
    /// An integer in all its decimal digits, which the double of a 64-bit one may not hold, whatever format the store
    /// gives its type; any other value as `GetString` gives it.
    virtual String GetDigits(std::int64_t index) = 0;
};
__CRT_UUID_DECL(IValueAccess, 0x7d59d0f8, 0xf45d, 0x4792, 0x81, 0xd2, 0xb6, 0x53, 0x2f, 0xaf, 0x15, 0xb1)

/// An attribute of an instance, or of an entity, where it has no values. It answers `IValueAccess`.
struct IRuntimeAttribute : IUnknown
{
    virtual std::int64_t GetValueCount() = 0;
    virtual hv::orv::DataType GetDataType() = 0;
    /// Whether it belongs in a list of properties; an attribute that can hold several values does not.
    virtual bool IsListed() = 0;
};
__CRT_UUID_DECL(IRuntimeAttribute, 0xe0aabddf, 0x29e8, 0x4083, 0x85, 0x5c, 0x32, 0x19, 0x82, 0xc0, 0x01, 0x59)

/// An instance. It also answers `IConfigurationNode`, for its persistent key, its values as texts and the instances
/// that it refers to.
struct IDataCacheInstance : IUnknown
{
    virtual ComPtr<IRuntimeStore> GetStore() = 0;
    /// The attributes that this instance has beyond those of its entity.
    virtual std::vector<String> GetOwnAttributeNames() = 0;
    /// Null when there is none of that name.
    virtual ComPtr<IRuntimeAttribute> FindAttribute(const String& name) = 0;
    /// Reads the instance again from the store file.
    virtual void Refresh() = 0;
    /// A number by which `IRuntimeStore::FindInstance` finds it while the store is open.
    virtual long GetId() = 0;
};
__CRT_UUID_DECL(IDataCacheInstance, 0x21a2f0e4, 0x8ef0, 0x4967, 0x83, 0x8e, 0xc5, 0xfb, 0x25, 0x53, 0x3e, 0xd1)

/// An entity. This is the type object that hosts pass around.
struct IRuntimeEntity : IUnknown
{
    virtual String GetName() = 0;
    virtual std::vector<String> GetAttributeNames() = 0;
    /// Null when there is none of that name.
    virtual ComPtr<IRuntimeAttribute> FindAttribute(const String& name) = 0;
};
__CRT_UUID_DECL(IRuntimeEntity, 0xcca1c066, 0xc9de, 0x49e8, 0xa8, 0x6b, 0x38, 0xeb, 0x6c, 0xb6, 0xdb, 0xd4)

/// The names to show. What has no display name keeps its own.
struct INameTranslator : IUnknown
{
    virtual String GetEntityName(IRuntimeEntity* entity) = 0;
    virtual String GetAttributeName(IRuntimeEntity* entity, const String& attribute) = 0;
};
__CRT_UUID_DECL(INameTranslator, 0x0a7625ee, 0xc2f8, 0x42c7, 0xbe, 0x2f, 0x9f, 0xbd, 0xcc, 0x84, 0x18, 0x4f)

/// The registry of a store's types.
struct IObjectModel : IUnknown
{
    virtual ComPtr<IRuntimeEntity> GetEntity(IDataCacheInstance* instance) = 0;
    /// By its own name or its display name; null when there is none.
    virtual ComPtr<IRuntimeEntity> FindEntity(const String& name) = 0;
    /// `language` is a code such as "eng".
    virtual ComPtr<INameTranslator> GetTranslator(const String& language) = 0;
};
__CRT_UUID_DECL(IObjectModel, 0xb30a5e6e, 0x56cd, 0x4003, 0xb6, 0x56, 0x50, 0xc7, 0x41, 0x6f, 0xf8, 0x83)
