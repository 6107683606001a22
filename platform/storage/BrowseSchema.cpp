#include <storage/BrowseSchema.h>

#include <datacache/BrowseSchema.h>

int lyt::CreateConfiguration(ToStructureDa* structure)
{
    return structure ? DataCache::DefineBrowseSchema(*structure) : DataCache::eNoDataDa;
}
