#include "module/transfer/IDataObjectImpl.h"

#include "base/Guard.h"

namespace
{

bool IsGdiFormat(CLIPFORMAT format) noexcept
{
    return format == CF_BITMAP || format == CF_METAFILEPICT || format == CF_PALETTE;
}

} // namespace

HRESULT CIDataObjectImpl::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept
{
    if (!format || !medium || medium->tymed == TYMED_NULL)
        return E_INVALIDARG;
    if (medium->tymed == TYMED_GDI && !IsGdiFormat(format->cfFormat))
        return E_INVALIDARG;

    return GuardHResult([&] {
        // The medium stays the caller's when this call fails, so it is taken over only once it has a place.
        CacheData(*format, release ? StgMedium() : CopyMedium(format->cfFormat, *medium));
        if (release)
            CacheData(*format, StgMedium(*medium));
    });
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
