#pragma once

#include "RegInfo.h"

/// The question to put to the user before `Register`: what is to be added, and what replaced.
String DescribeRegistration(const RegInfo& info);

/// Enters everything in the data-store configuration, in one commit, and writes the Importlets' files. An entry that
/// exists is replaced only with `overwrite`, and a protected one never: that throws `Refusal`.
void Register(const RegInfo& info, bool overwrite);
