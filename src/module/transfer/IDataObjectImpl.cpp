#include "module/transfer/IDataObjectImpl.h"

namespace
{

bool IsGdiFormat(CLIPFORMAT format) noexcept
{
    return format == CF_BITMAP || format == CF_METAFILEPICT || format == CF_PALETTE;
}

} // namespace

HRESULT CIDataObjectImpl::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept
{
    if (format && medium && medium->tymed == TYMED_GDI && !IsGdiFormat(format->cfFormat))
        return E_INVALIDARG;
    return COleDataSource::SetData(format, medium, release);
}

ComPtr<IDataObject> CreateDataObject()
{
    return MakeObject<CIDataObjectImpl>();
}

bool PutOnClipboard(IDataObject& dataObject) noexcept
{
    if (FAILED(OleSetClipboard(&dataObject)))
        return false;

    // Left to itself, OLE copies the data only when it ends on this thread, which the module's own session prevents.
    // Should another program have the clipboard open just now, the object stays there and serves as before.
    OleFlushClipboard();
    return true;
}
