#pragma once

#include "base/hv/qar/StringBase.h"
#include "framework/xml/SAXState.h"

/// Feeds `text` to the states. E_FAIL when it is not well-formed; the states have then seen what precedes the error.
/// A root element of another name is skipped, with S_OK. What a state throws reaches the caller.
///
/// The text may come from anywhere, so a DOCTYPE is passed over unread: it opens nothing and defines no entities.
[[nodiscard]] HRESULT ParseXmlText(String::Text text, std::wstring_view rootName, ISAXState* rootState);

/// Reads exactly "true" or "false". Any other text gives false and leaves `*value` as it was.
bool ParseXmlBool(String::Text text, bool* value) noexcept;
