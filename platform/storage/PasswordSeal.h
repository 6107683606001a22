#pragma once

// A parameter text that holds a password is stored twice: as "parameter" without the password, and whole as "sealed",
// which only the user who stored it can read. Every other user is asked for the password.

#include "base/hv/qar/StringBase.h"

#include <map>

namespace lyt
{

/// Turns a node's attributes into their stored form.
void SealPasswords(std::map<String, String>& attributes);

/// The reverse. Another user's seal stays among the attributes, so that it survives this user's commits.
void UnsealPasswords(std::map<String, String>& attributes);

} // namespace lyt
