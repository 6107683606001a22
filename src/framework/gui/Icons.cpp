#include "framework/gui/Icons.h"

#include <runtime/Configuration.h>

UniqueIcon ElementIcon(IUnknown* element)
{
    const auto node = Query<IConfigurationNode>(element);
    const auto bytes = node ? node->GetBytes(L"icon") : nullptr;
    return bytes ? IconFromBytes(bytes->GetData(), bytes->GetSize()) : UniqueIcon();
}
