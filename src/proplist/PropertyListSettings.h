#pragma once

// The view settings of the property grid as XML. The split state is the name column's share of the width, in per mille.

#include "base/Win32.h"
#include "base/hv/qar/StringBase.h"

inline constexpr int kFullSplitState = 1000;

struct IPropertyListUserSettingsProvider
{
    virtual int GetSplitState() const = 0;
    virtual bool GetUseDisplayNames() const = 0;

protected:
    ~IPropertyListUserSettingsProvider() = default;
};

/// Is given only the settings that the text holds, and only valid ones.
struct IPropertyListUserSettingsClient
{
    virtual void SetSplitState(int perMille) = 0;
    virtual void SetUseDisplayNames(bool use) = 0;
    /// The whole text has been read.
    virtual void End() = 0;

protected:
    ~IPropertyListUserSettingsClient() = default;
};

String WritePropertyListSettings(const IPropertyListUserSettingsProvider& provider);

/// E_FAIL for a text that is not well-formed; the client has then been given what precedes the error.
[[nodiscard]] HRESULT ReadPropertyListSettings(const String& xml, IPropertyListUserSettingsClient& client);
