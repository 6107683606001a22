#pragma once

#include "base/hv/qar/StringBase.h"

#include <unordered_map>
#include <vector>

class CDataBaseIF;
class ITNBConfig;
class ToEntityDa;
class ToInstDa;

/// What a browse definition comes to over one store. Everything in it is borrowed.
struct ResolvedDefinition
{
    /// Each entity that is reached, once.
    std::vector<ToEntityDa*> entities;
    /// Where an element leads to several entities, the first stands for them.
    std::unordered_map<const ToInstDa*, ToEntityDa*> entityOfElement;
    std::unordered_map<const ToEntityDa*, ToInstDa*> elementOfEntity;

    ToInstDa* listTypeElement = nullptr;
    String listTypeEntityName;
    /// From a root down to the list-type element.
    std::vector<ToInstDa*> listTypePath;
};

/// Follows the definition from its roots, depth first. No element is entered twice for one entity, so cycles end.
ResolvedDefinition WalkDefinition(const ITNBConfig& config, const CDataBaseIF& dataBase);
