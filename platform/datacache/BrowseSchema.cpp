#include <datacache/BrowseSchema.h>

namespace DataCache
{
namespace
{

constexpr wchar_t kEntities[] = LR"(
entity browseelement {
    name: string
    browsetype: string
    browseicon: int32
    browseoverlay: int32
    browsemetaicon: int32
    browsechildren: ref[] (browseelement)
    representedby: string
    browseoptions: string[]
}
entity browseroot : browseelement {}
entity resultconfiguration {
    resulttype: string
    resultoptions: string[]
    listofattributes: string[]
}
entity treeconfiguration {
    insttreeoptions: string[]
    maxdata: int32
    rootname: string
}
entity attriblistconfiguration {
    listtype: string
    attribentityname: string
    attriblistoptions: string[]
    listofattributes: string[]
    attributestolist: string[]
}
entity globalconfiguration {
    globaloptions: string[]
    globalresultconfig: ref (resultconfiguration)
    globaltreeconfig: ref (treeconfiguration)
    globalattiblistconfig: ref (attriblistconfiguration)
}
end
)";

} // namespace

cErrCodeDa DefineBrowseSchema(ToStructureDa& structure)
{
    return structure.LoadText(String(L"schema ") + kBrowseSchemaName + kEntities);
}

} // namespace DataCache
