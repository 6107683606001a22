#pragma once

// The data-store configuration: store types (Importlets) with their file filters and store definitions. Failures are
// thrown as `hv::orv::Exception`. The `Reserved` members keep the others at their places in the virtual table.

#include "base/com/ComPtr.h"
#include "base/hv/qar/StringBase.h"

#include <cstddef>
#include <cstdint>

constexpr wchar_t kDataStoreConfiguration[] = L"hv.orv.config.datastore";

struct IConfigurationNode;

/// It answers `IConfigurationNode`, as the root of the tree, and `IConfigurationLock`.
struct IConfiguration : IUnknown
{
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    /// Stores the changes, on top of what other processes have stored meanwhile. When that fails they are dropped.
    virtual void Commit() = 0;
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    /// Makes the tree show the stored state. Nodes that are still there stay the same objects.
    virtual void Refresh() = 0;
};
__CRT_UUID_DECL(IConfiguration, 0x3e5cbd7c, 0xabad, 0x4a6f, 0xa6, 0xe4, 0x5f, 0xce, 0xf7, 0x24, 0x77, 0x4d)

/// Keeps other processes from changing the configuration, from `Acquire` until this interface is released.
struct IConfigurationLock : IUnknown
{
    /// Throws `eStatusTimeout` when every attempt finds the lock taken.
    virtual void Acquire(int attempts, int pauseMilliseconds) = 0;
    virtual void Reserved4() {}
    /// Starts a change from the stored state.
    virtual void Begin() = 0;
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    /// Drops what has not been committed.
    virtual void Abort() noexcept = 0;
};
__CRT_UUID_DECL(IConfigurationLock, 0xac07cb6d, 0x5e35, 0x49d9, 0xb4, 0xc9, 0xff, 0xa8, 0xd7, 0x8f, 0xb6, 0x40)

struct IConfigurationBytes : IUnknown
{
    virtual std::size_t GetSize() = 0;
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    /// Lives as long as this object.
    virtual const std::uint8_t* GetData() = 0;
};
__CRT_UUID_DECL(IConfigurationBytes, 0x5aefb3a1, 0xd47a, 0x433b, 0xa4, 0x55, 0xbf, 0x18, 0x71, 0xc6, 0x00, 0x6e)

/// The nodes that a path named when it was evaluated; later changes of the tree do not affect it.
struct IConfigurationList : IUnknown
{
    virtual long Count() = 0;
    /// Null at the end.
    virtual ComPtr<IConfigurationNode> Next() = 0;
    /// Counted from 0.
    virtual ComPtr<IConfigurationNode> Item(long index) = 0;
};
__CRT_UUID_DECL(IConfigurationList, 0x89240473, 0x2e31, 0x4462, 0xb9, 0x87, 0x0f, 0x4b, 0x9d, 0xa6, 0x4e, 0x51)

/// A node of the configuration. While it is held, every way to it gives the same pointer; once it has left the tree it
/// still reads as before. Instances and containers answer this interface too, and cannot be changed through it; their
/// paths are plain runs of reference names.
///
/// An attribute's name may lead through references ("storetype.name"). An attribute that is not set reads as empty or
/// false. A path is a run of steps joined by dots, each the name of a child list or a reference with an optional
/// filter,
/// "(name='CSV')" or "(name<>'CSV')"; a first step "/#kind" names all nodes of a kind.
struct IConfigurationNode : IUnknown
{
    /// Null when the attribute is not set.
    virtual ComPtr<IConfigurationBytes> GetBytes(const String& attribute) = 0;
    /// For instances and containers: the text from which `IRuntimeEnvironment::CreateContainer` finds them again.
    virtual String GetPersistentKey() = 0;
    virtual bool GetBool(const String& attribute) = 0;
    virtual ComPtr<IConfigurationNode> AppendChild(const String& list) = 0;
    virtual void Reserved7() {}
    virtual void RemoveChild(const String& list, IConfigurationNode* child) = 0;
    virtual void Reserved9() {}
    /// Checks a new node once its attributes are set: one whose name is empty or taken is removed, and this throws.
    virtual void Finish() = 0;
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual ComPtr<IConfiguration> GetConfiguration() = 0;
    virtual String GetText(const String& attribute) = 0;
    virtual void Reserved16() {}
    /// The first node that the path names, or null.
    virtual ComPtr<IConfigurationNode> FindNode(const String& path) = 0;
    virtual ComPtr<IConfigurationList> GetList(const String& path) = 0;
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void SetText(const String& attribute, const String& text) = 0;
};
__CRT_UUID_DECL(IConfigurationNode, 0xba19dcae, 0x2acc, 0x4cb5, 0xb4, 0xc1, 0x06, 0x5a, 0xf2, 0x84, 0xe9, 0x93)

/// A value for a path's filter: in apostrophes, with those that it holds doubled.
inline String QuotePathValue(const String& value)
{
    String quoted = L"'";
    for (const wchar_t unit : value)
        quoted.append(unit == L'\'' ? 2 : 1, unit);
    return quoted + L"'";
}
