#pragma once

// The text in a store type's attribute "easypluginparam"; see docs/file-formats.md.

#include "stores/easyplugin/ParamSettings.h"

String WriteEasyPluginParameterization(IParamSettingsProvider& provider);

/// Hands `client` what the text has, in its order. E_FAIL when it is not well-formed; the client has then received what
/// precedes the error. Another kind of document gives nothing, and S_OK.
HRESULT ReadEasyPluginParameterization(const String& text, IParamSettingsClient& client);
