#include "base/Win32.h"
#include "base/com/ModuleLock.h"

STDAPI DllCanUnloadNow()
{
    return ModuleLock::Count() == 0 ? S_OK : S_FALSE;
}
