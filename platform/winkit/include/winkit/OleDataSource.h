#pragma once

#include "base/com/RefCounted.h"
#include "base/com/StgMedium.h"

#include <vector>

/// A data object that offers what was cached or set in it, one medium for each clipboard format. Readers get copies.
/// `SetData` keeps a copy of its own, also of a medium handed over (but for a file, which it then owns), so that it
/// refuses at once what it could not copy for a reader.
class COleDataSource : public ComObject<IDataObject>
{
public:
    COleDataSource() = default;

    /// Replaces what was cached for the same clipboard format.
    void CacheData(const FORMATETC& format, StgMedium medium);

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) noexcept override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) noexcept override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) noexcept override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* canonical) noexcept override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink,
                                      DWORD* cookie) noexcept override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD cookie) noexcept override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** connections) noexcept override;

private:
    struct Entry
    {
        FORMATETC format;
        StgMedium medium;
    };

    /// A medium with the same content that the caller owns, and shares nothing with `medium`; a stream stands at its
    /// start. Throws `HResultError`.
    static StgMedium CopyMedium(CLIPFORMAT format, const STGMEDIUM& medium);
    /// A copy that shares nothing the caller may change or free afterwards; a file stays the caller's. Throws
    /// `HResultError`.
    static StgMedium KeepCopy(CLIPFORMAT format, const STGMEDIUM& medium);

    const Entry* Find(const FORMATETC& format) const noexcept;

    std::vector<Entry> m_cache;
};
