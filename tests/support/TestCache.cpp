/*
 * Builds small caches, filters and browse texts for tests, and throws a runtime_error when a step
 * reports failure. Both kinds of cache end in the same loading step, which wraps a bare body in
 * its schema line and end line before parsing it. The filter helpers all pass through the one that
 * makes a criterion, so a criterion that is refused never gets into a filter.
 */
#include "support/TestCache.h"

#include <datacache/BrowseSchema.h>

#include <stdexcept>

using namespace DataCache;

// Only the "test" and "measurement" side of each relation is written; "children" and "channels"
// are declared as their inverses. Measurements 1 and 2 both name test 1, so Brake has Cold and Hot
// as children. Idle leaves out speed, started and tags, which gives tests an instance without
// these values. The extern declaration in the header is what makes this const array visible to
// other sources.
const wchar_t kArchiveBody[] = LR"(
entity aotest { id: int64  name: string }
entity aomeasurement { id: int64  name: string }
entity Test : aotest { children: ref[] (Measurement) inverse test }
entity Measurement : aomeasurement {
    test: ref (Test)
    speed: double
    started: time
    tags: string[]
    channels: ref[] (Channel) inverse measurement
}
entity Channel { id: int32  name: string  measurement: ref (Measurement) }

Test@1 { name = Brake }
Test@2 { name = Engine }
Measurement@1 { name = Cold  test = @1  speed = 1.5  started = "2007-01-15 08:05:09"  tags = [wet, night] }
Measurement@2 { name = Hot   test = @1  speed = 80   started = "2008-06-01 12:00:00"  tags = [dry] }
Measurement@3 { name = Idle  test = @2 }
Channel@1 { name = Speed   measurement = @1 }
Channel@2 { name = Force   measurement = @1 }
Channel@3 { name = Torque  measurement = @2 }
)";

// Unlike `kArchiveBody`, this is a whole file with its own schema line and end. The browsechildren
// references form the chain from the root through element 1 (children) to element 2 (channels),
// where it stops.
const char kArchiveBrowseFile[] = R"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 {
    name = Test  browsetype = Entity  browseoptions = SHOW_META_INFO
    browseicon = 17  browseoverlay = 17  browsemetaicon = 14  browsechildren = @1
}
browseelement@1 {
    name = children  browsetype = RelAttribute  browseoptions = [SHOW_META_INFO, LIST_TYPE]
    browseicon = 19  browseoverlay = 19  browsemetaicon = 12  browsechildren = @2
}
browseelement@2 {
    name = channels  browsetype = RelAttribute  browseoptions = SHOW_META_INFO
    browseicon = 22  browseoverlay = 22  browsemetaicon = 12
}
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Measurement }
treeconfiguration@1 { rootname = Archive }
attriblistconfiguration@1 { listtype = Measurement  attribentityname = Runs  attributestolist = [speed] }
end
)";

namespace
{

// The reason is built by the caller on every call, even when the condition holds, so it must be
// valid to evaluate in both cases.
void Require(bool condition, const String& reason)
{
    if (!condition)
        throw std::runtime_error(hv::qar::NarrowString(reason).c_str());
}

void Load(ToStructureDa& cache, std::wstring_view schema, std::wstring_view body)
{
    // The line break before "end" keeps it apart from the last word of a body that has no line
    // break of its own.
    const cErrCodeDa status = cache.LoadText(L"schema " + std::wstring(schema) + L" " + std::wstring(body) + L"\nend");
    Require(status == eOkDa, cache.GetLoadError());
}

// Answers no to every capability it is asked for, not just to filtering.
class IncapablePlugin : public IPluginDa
{
    bool HasCapability(cCapabilityDa) const override { return false; }
};

} // namespace

ComPtr<ToStructureDa> MakeCache(std::wstring_view body)
{
    ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
    Load(*cache, L"Test", body);
    return cache;
}

ComPtr<ToStructureDa> MakeBrowseCache(std::wstring_view body)
{
    ComPtr<ToStructureDa> cache = MakeObject<ToStructureDa>();
    // The schema has to be in place before the body is loaded, because a browse body holds
    // instances but no entity declarations.
    Require(DefineBrowseSchema(*cache) == eOkDa, L"no browse schema");
    Load(*cache, kBrowseSchemaName, body);
    return cache;
}

void AddInstances(ToEntityDa& entity, int count, std::wstring_view prefix)
{
    for (int i = 0; i < count; ++i)
    {
        ToInstDa* instance = entity.CreateInstance();
        // The name uses the id that the new instance reports, not the loop counter: with the
        // prefix "n", id 4 is named "n4" whatever its place in the loop.
        if (instance->SetVal(L"name", String(std::wstring(prefix) + std::to_wstring(instance->GetId()))) != eOkDa)
            throw std::runtime_error("the entity has no name attribute");
    }
}

ToInstDa& InstanceOf(const ToStructureDa& cache, std::wstring_view entity, std::int64_t id)
{
    const ToEntityDa* found = cache.GetEntityByName(entity);
    // The test of `found` comes first, so an unknown entity throws here instead of being
    // dereferenced. The reference returned points into the cache and is of use only while the
    // cache lives.
    Require(found && found->FindInstance(id), L"no such instance of " + String(entity));
    return *found->FindInstance(id);
}

std::wstring NamesOf(std::span<ToInstDa* const> instances)
{
    std::wstring names;
    for (const ToInstDa* instance : instances)
    {
        if (!names.empty())
            names += L' ';
        // An instance without a name value shows as "?", so it still takes its place in the
        // result, as in "Cold ? Idle".
        names += instance->GetVal<String>(L"name").value_or(L"?").view();
    }
    return names;
}

ToSelectCriterionDa MakeCriterion(const String& longName, cSelOpDa selectOperator, ValuesDa operands)
{
    ToSelectCriterionDa criterion;
    Require(criterion.Set(longName, selectOperator, operands) == eOkDa, L"bad criterion on " + longName);
    return criterion;
}

ToFilterDa MakeFilter(const String& longName, cSelOpDa selectOperator, ValuesDa operands)
{
    ToFilterDa filter;
    filter.AddFilterElement(MakeCriterion(longName, selectOperator, operands));
    return filter;
}

ToFilterDa MakeFilter(const String& longName, const String& pattern)
{
    return MakeFilter(longName, eLikeDa, pattern);
}

void DisableFiltering(ToStructureDa& cache)
{
    cache.SetPluginInterface(std::make_unique<IncapablePlugin>());
}

// The arguments are pasted in as they stand, without quotes or checks. `nodes` must end with its
// own line break, since the next entry is appended directly behind it.
std::string BrowseFile(std::string_view nodes, std::string_view type, std::string_view rootName)
{
    std::string text = "schema \"InstanceBrowserConfigurationVer_0_2\"\n";
    text.append(nodes);
    // These three references point to the result, tree and attribute list entries appended below,
    // which therefore all carry the id 1.
    text += "globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }\n";
    text.append("resultconfiguration@1 { resulttype = ").append(type).append(" }\n");
    text.append("treeconfiguration@1 { rootname = ").append(rootName).append(" }\n");
    text.append("attriblistconfiguration@1 { listtype = ").append(type).append(" }\nend\n");
    return text;
}
