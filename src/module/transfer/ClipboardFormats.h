#pragma once

// The module's three clipboard formats, with their writers and readers. What a reader is given may come from any
// program. Functions without an HRESULT throw `hv::orv::Exception`.

#include "base/hv/orv/QueryConditions.h"

struct IConfigurationNode;
struct IRuntimeContainer;
struct IRuntimeEnvironment;

/// The persistent key of one node, as a terminated UTF-16 text.
String GetAddressBeamStreamFormatName();
FORMATETC GetAddressBeamStreamFormatEtc() noexcept;

/// The 32-bit offset of the first key, and there terminated keys up to an empty one. Only other programs write it.
FORMATETC GetNonAbsFormatEtc() noexcept;

/// The query-conditions XML, as a terminated UTF-16 text.
String GetQueryConditionsFormatName();
FORMATETC GetQueryConditionsFormatEtc() noexcept;

/// Gives the data object that was written to: a new one when `dataObject` is null.
ComPtr<IDataObject> WriteKeyToDataObject(const String& key, IDataObject* dataObject);
ComPtr<IDataObject> WriteNodeToDataObject(IConfigurationNode* node, IDataObject* dataObject);

bool DataObjectHasKey(IDataObject* dataObject);
bool DataObjectHasKeyList(IDataObject* dataObject);
bool DataObjectHasConditions(IDataObject* dataObject);
/// An empty key is malformed: -1007.
String ReadKeyFromDataObject(IDataObject* dataObject);
ComPtr<IRuntimeContainer> ReadKeyListFromDataObject(IDataObject* dataObject);
ComPtr<IRuntimeContainer> CreateContainerFromDataObject(IDataObject* dataObject, IRuntimeEnvironment* environment);

[[nodiscard]] HRESULT WriteConditionsToDataObject(hv::orv::IQueryConditionList* conditions,
                                                  IDataObject* dataObject) noexcept;
/// E_INVALIDARG when the data object does not have the format.
[[nodiscard]] HRESULT ReadConditionsFromDataObject(IDataObject* dataObject,
                                                   hv::orv::IQueryConditionList** conditions) noexcept;
