/*
 * Wraps cache instances as runtime objects. `For` hands out the live object for a pair of store
 * and instance or makes one, relying on `g_objects`, which the constructor and destructor keep in
 * step. The reading methods resolve dotted paths with `LocateAttribute` or `FollowPath`, starting
 * from `Data()`, which throws once the cache instance is no longer valid.
 */
#include "store/Instance.h"

#include "store/Attribute.h"
#include "store/PersistentKey.h"
#include "store/Values.h"

#include <map>
#include <ranges>

using namespace hv::orv;

namespace orvcore
{

namespace
{

// The pointers own nothing: the destructor erases the entry, so an object lives only as long as
// someone else holds it.
std::map<std::pair<const Store*, const ToInstDa*>, Instance*> g_objects;

// Each step replaces the set by the targets of all its members, so "a.b" gives the targets of "b"
// for every target of "a", repeats included. An empty path has no steps and gives `start` itself.
std::vector<ToInstDa*> FollowPath(ToInstDa& start, std::wstring_view path)
{
    std::vector<ToInstDa*> reached{&start};
    for (const auto step : std::views::split(path, L'.'))
    {
        const std::wstring_view reference(step.begin(), step.end());
        for (const ToInstDa* instance : std::exchange(reached, {}))
        {
            const auto targets = instance->PeekValues(reference).As<ToInstDa*>();
            reached.insert(reached.end(), targets.begin(), targets.end());
        }
    }
    return reached;
}

} // namespace

AttributePlace LocateAttribute(ToInstDa& instance, const String& path)
{
    const auto dot = path.rfind(L'.');
    // An attribute whose own name contains a dot wins over a path. Otherwise "a.b.c" splits at the
    // last dot into the path "a.b" and the name "c", and only the first instance reached counts.
    if (dot == String::npos || instance.GetAttribute(path))
        return {&instance, path};
    const std::vector<ToInstDa*> related = FollowPath(instance, path.view().substr(0, dot));
    return {related.empty() ? nullptr : related.front(), path.Mid(dot + 1)};
}

ComPtr<Instance> Instance::For(Store& store, ToInstDa& data)
{
    const auto found = g_objects.find({&store, &data});
    return found != g_objects.end() ? found->second : MakeObject<Instance>(store, data);
}

ComPtr<Instance> Instance::From(IUnknown* object)
{
    auto* instance = dynamic_cast<Instance*>(Query<IDataCacheInstance>(object).get());
    if (!instance)
        ThrowException(L"not an instance of the runtime", eStatusInvalidArgument);
    return instance;
}

Instance::Instance(Store& store, ToInstDa& data) : m_store(&store), m_data(data)
{
    g_objects[{&store, &data}] = this;
}

Instance::~Instance()
{
    // The body runs before the members are destroyed, so `m_store` still gives the key under which
    // the constructor entered the object.
    g_objects.erase({m_store.get(), &m_data});
}

ToInstDa& Instance::Data() const
{
    if (!m_data.IsValid())
        ThrowException(L"the instance no longer exists", eStatusFailed);
    return m_data;
}

std::vector<String> Instance::GetOwnAttributeNames()
{
    std::vector<String> names;
    for (const DataCache::AttributeDa* attribute : Data().ListOwnAttributes())
        names.push_back(attribute->name);
    return names;
}

ComPtr<IRuntimeAttribute> Instance::FindAttribute(const String& name)
{
    return CreateAttribute(Data().GetAttribute(name), this);
}

ComPtr<IConfigurationBytes> Instance::GetBytes(const String& attribute)
{
    const auto [owner, name] = LocateAttribute(Data(), attribute);
    // Only the first blob is used, and its bytes are copied, so the result does not depend on the
    // cache afterwards.
    const auto blobs = (owner ? owner->PeekValues(name) : DataCache::ValuesDa()).As<DataCache::BlobDa>();
    if (blobs.empty())
        return nullptr;
    const auto* first = reinterpret_cast<const std::uint8_t*>(blobs.front().data());
    return MakeObject<NodeBytes>(std::vector<std::uint8_t>(first, first + blobs.front().size()));
}

String Instance::GetPersistentKey()
{
    const ComPtr<Instance> self = this;
    return WriteKey({&self, 1});
}

bool Instance::GetBool(const String& attribute)
{
    const auto [owner, name] = LocateAttribute(Data(), attribute);
    // The value is read as a number, and anything but 0 is true. A missing value or a path that
    // leads nowhere is false.
    return owner && HasValue(*owner, name) && owner->GetVal<double>(name).value_or(0) != 0;
}

String Instance::GetText(const String& attribute)
{
    const auto [owner, name] = LocateAttribute(Data(), attribute);
    return owner ? ReadText(*owner, name) : String();
}

ComPtr<IConfigurationList> Instance::GetList(const String& path)
{
    NodeList::Nodes nodes;
    for (ToInstDa* related : FollowPath(Data(), path))
        nodes.push_back(For(*m_store, *related));
    return MakeObject<NodeList>(std::move(nodes));
}

} // namespace orvcore
