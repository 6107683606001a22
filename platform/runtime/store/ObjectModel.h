/*
 * Declares the factory for the object model of a store.
 */
#pragma once

#include "store/Store.h"

#include <runtime/Instance.h>

namespace orvcore
{

ComPtr<IObjectModel> CreateObjectModel(Store& store);

} // namespace orvcore
