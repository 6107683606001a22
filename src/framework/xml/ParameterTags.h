#pragma once

// The two elements of a data store's parameter text that the module itself understands:
//     <filename readonly="yes">C:\R&amp;D\run.atf</filename>
//     <pwd s="0" e="1">secret</pwd>
// `s` is 1 when the password is to be stored with the text, `e` when the content holds an entered password.

#include <string>
#include <string_view>

/// Appends to `out`.
void WriteFileNameElement(std::wstring& out, std::wstring_view fileName, bool readOnly);
/// Empty and not read-only when there is no such element.
std::wstring ReadFileNameElement(std::wstring_view text, bool& readOnly);

/// 0 when the element or the attribute is missing.
int GetPwdFlagS(std::wstring_view text);
/// Whether the text has a password element whose password is neither stored nor entered.
bool IsPasswordRequired(std::wstring_view text);
/// The text as it may be stored: without a password that the user did not ask to keep.
std::wstring StripUnsavedPassword(std::wstring_view text);
