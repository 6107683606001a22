#pragma once

#include <winkit/OleDataSource.h>

/// The data object of every drag, copy and transport collection. It takes a GDI object only in a format that has one.
class CIDataObjectImpl final : public COleDataSource
{
public:
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept override;
};

ComPtr<IDataObject> CreateDataObject();

/// Puts a copy of every format on the clipboard, where it outlasts the module and the host.
bool PutOnClipboard(IDataObject& dataObject) noexcept;
