#pragma once

#include "base/hv/qar/StringBase.h"

/// A settings text of the form "key=value;key=value". Keys are compared ignoring case. Nothing is escaped here, so a
/// value must hold no ";".
class CProperties
{
public:
    const String& GetText() const noexcept { return m_text; }
    /// Drops the blanks around the text, and returns the previous one.
    String SetText(const String& text);

    /// False, with `*value` as it was, when the key does not come before the first empty entry.
    bool GetValue(const String& key, String* value) const;
    /// Returns the previous value, which is empty for a new key.
    String SetValue(const String& key, const String& value);

private:
    String m_text;
};
