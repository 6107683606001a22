#pragma once

#include <winkit/ObjectFactory.h>

#include <vector>

/// The data model, the controls and the property pages that the module offers to COM.
std::vector<const ComClass*> GetModuleClasses();

/// Calls each control's start-up hook. This runs under the loader lock.
void InitControlModules();
