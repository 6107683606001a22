#include "module/ModuleClasses.h"

std::vector<const ComClass*> GetModuleClasses()
{
    // Each control, followed by its property pages.
    return {};
}

void InitControlModules()
{
    // In this order: tree node browser, property list, data-store browser, Importlet manager.
}
