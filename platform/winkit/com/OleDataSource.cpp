#include <winkit/OleDataSource.h>

#include "Enumerator.h"
#include "ReturnNothing.h"
#include "TaskText.h"

#include <cstring>

namespace
{

FORMATETC HandOutFormat(const FORMATETC& format) noexcept
{
    return format;
}

using FormatEnumerator = winkit::Enumerator<IEnumFORMATETC, FORMATETC, &HandOutFormat>;

/// `kind` is the clipboard format whose way of copying suits the handle.
HANDLE Duplicate(HANDLE handle, CLIPFORMAT kind)
{
    const HANDLE copy = OleDuplicateData(handle, kind, GMEM_MOVEABLE);
    if (!copy)
        ThrowHResult(E_OUTOFMEMORY);
    return copy;
}

HRESULT CopyInto(const STGMEDIUM& source, const STGMEDIUM& target) noexcept
{
    if (source.tymed != TYMED_HGLOBAL || target.tymed != TYMED_HGLOBAL)
        return DV_E_TYMED;
    const LockedGlobal from(source.hGlobal), to(target.hGlobal);
    if (to.bytes().size() < from.bytes().size())
        return STG_E_MEDIUMFULL;
    std::ranges::copy(from.bytes(), to.bytes().begin());
    return S_OK;
}

bool IsPicture(HGLOBAL block) noexcept
{
    const LockedGlobal locked(block);
    METAFILEPICT picture{};
    if (locked.bytes().size() < sizeof picture)
        return false;
    std::memcpy(&picture, locked.bytes().data(), sizeof picture);
    return GetObjectType(picture.hMF) == OBJ_METAFILE;
}

/// E_INVALIDARG for a medium without its handle, pointer or file name, or whose handle holds nothing that its kind
/// names, which could not be copied for a reader; DV_E_TYMED for a kind that we do not know.
HRESULT CheckMedium(const STGMEDIUM& medium) noexcept
{
    const void* held = nullptr;
    switch (medium.tymed)
    {
    case TYMED_HGLOBAL:
        // A block of size 0 has no memory that a reader could lock.
        held = medium.hGlobal && GlobalSize(medium.hGlobal) > 0 ? medium.hGlobal : nullptr;
        break;
    case TYMED_FILE:
        // An empty name names no file.
        held = medium.lpszFileName && *medium.lpszFileName ? medium.lpszFileName : nullptr;
        break;
    case TYMED_ISTREAM:
        held = medium.pstm;
        break;
    case TYMED_ISTORAGE:
        held = medium.pstg;
        break;
    case TYMED_GDI: {
        const DWORD type = GetObjectType(medium.hBitmap);
        held = type == OBJ_BITMAP || type == OBJ_PAL ? medium.hBitmap : nullptr;
        break;
    }
    case TYMED_MFPICT:
        held = IsPicture(medium.hMetaFilePict) ? medium.hMetaFilePict : nullptr;
        break;
    case TYMED_ENHMF:
        held = GetObjectType(medium.hEnhMetaFile) == OBJ_ENHMETAFILE ? medium.hEnhMetaFile : nullptr;
        break;
    case TYMED_NULL:
        return E_INVALIDARG;
    default:
        return DV_E_TYMED;
    }
    return held ? S_OK : E_INVALIDARG;
}

/// A picture whose metafile is a copy too. Wine's `OleDuplicateData` copies no picture at all.
HGLOBAL CopyPicture(HGLOBAL block)
{
    METAFILEPICT picture{};
    {
        const LockedGlobal locked(block);
        if (locked.bytes().size() < sizeof picture)
            ThrowHResult(E_INVALIDARG);
        std::memcpy(&picture, locked.bytes().data(), sizeof picture);
    }
    picture.hMF = CopyMetaFileW(picture.hMF, nullptr);
    if (!picture.hMF)
        ThrowHResult(E_OUTOFMEMORY);

    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, sizeof picture);
    const LockedGlobal locked(copy);
    if (locked.bytes().size() < sizeof picture)
    {
        DeleteMetaFile(picture.hMF);
        if (copy)
            GlobalFree(copy);
        ThrowHResult(E_OUTOFMEMORY);
    }
    std::memcpy(locked.bytes().data(), &picture, sizeof picture);
    return copy;
}

/// Stands as the owner of a file that we only name, so that releasing the medium frees the name but keeps the file.
class NamedFile final : public RefCounted<IUnknown>
{
};

/// The whole content, in memory; the copy stands at its start, and the stream where it stood.
ComPtr<IStream> CopyOfStream(IStream& stream)
{
    ComPtr<IStream> copy;
    ThrowIfFailed(CreateStreamOnHGlobal(nullptr, TRUE, copy.put()));
    const LARGE_INTEGER start{};
    ULARGE_INTEGER position{};
    ThrowIfFailed(stream.Seek(start, STREAM_SEEK_CUR, &position));
    ThrowIfFailed(stream.Seek(start, STREAM_SEEK_SET, nullptr));
    const HRESULT copied = stream.CopyTo(copy.get(), ULARGE_INTEGER{.QuadPart = ULLONG_MAX}, nullptr, nullptr);
    std::ignore =
        stream.Seek(LARGE_INTEGER{.QuadPart = static_cast<LONGLONG>(position.QuadPart)}, STREAM_SEEK_SET, nullptr);
    ThrowIfFailed(copied);
    ThrowIfFailed(copy->Seek(start, STREAM_SEEK_SET, nullptr));
    return copy;
}

ComPtr<IStorage> CopyOfStorage(IStorage& storage)
{
    ComPtr<ILockBytes> bytes;
    ThrowIfFailed(CreateILockBytesOnHGlobal(nullptr, TRUE, bytes.put()));
    ComPtr<IStorage> copy;
    ThrowIfFailed(
        StgCreateDocfileOnILockBytes(bytes.get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, copy.put()));
    ThrowIfFailed(storage.CopyTo(0, nullptr, nullptr, copy.get()));
    return copy;
}

} // namespace

void COleDataSource::CacheData(const FORMATETC& format, StgMedium medium)
{
    // The data is the same for every device, and is only offered in the medium that it came in.
    Entry entry{{format.cfFormat, nullptr, format.dwAspect, format.lindex, medium.tymed}, std::move(medium)};
    const auto isSameFormat = [&](const Entry& cached) { return cached.format.cfFormat == format.cfFormat; };
    if (const auto found = std::ranges::find_if(m_cache, isSameFormat); found != m_cache.end())
        *found = std::move(entry);
    else
        m_cache.push_back(std::move(entry));
}

StgMedium COleDataSource::CopyMedium(CLIPFORMAT format, const STGMEDIUM& medium)
{
    StgMedium copy;
    switch (medium.tymed)
    {
    case TYMED_HGLOBAL:
        copy.hGlobal = Duplicate(medium.hGlobal, CF_PRIVATEFIRST);
        break;
    case TYMED_GDI:
        copy.hBitmap = static_cast<HBITMAP>(Duplicate(medium.hBitmap, format));
        break;
    case TYMED_MFPICT:
        copy.hMetaFilePict = CopyPicture(medium.hMetaFilePict);
        break;
    case TYMED_ENHMF:
        copy.hEnhMetaFile = CopyEnhMetaFileW(medium.hEnhMetaFile, nullptr);
        if (!copy.hEnhMetaFile)
            ThrowHResult(E_OUTOFMEMORY);
        break;
    case TYMED_ISTREAM:
        // A clone would share the content, and the position where a host left a stream that it handed over; not
        // every stream can make one.
        copy.pstm = CopyOfStream(*medium.pstm).detach();
        break;
    case TYMED_ISTORAGE:
        copy.pstg = CopyOfStorage(*medium.pstg).detach();
        break;
    default:
        ThrowHResult(DV_E_TYMED);
    }
    copy.tymed = medium.tymed;
    return copy;
}

StgMedium COleDataSource::KeepCopy(CLIPFORMAT format, const STGMEDIUM& medium)
{
    StgMedium copy;
    switch (medium.tymed)
    {
    case TYMED_FILE:
        // The owner comes first, so that no failure can leave a medium that would delete the caller's file.
        copy.pUnkForRelease = MakeObject<NamedFile>().detach();
        copy.lpszFileName = winkit::MakeTaskText(medium.lpszFileName).detach();
        break;
    default:
        return CopyMedium(format, medium);
    }
    copy.tymed = medium.tymed;
    return copy;
}

const COleDataSource::Entry* COleDataSource::Find(const FORMATETC& format) const noexcept
{
    const auto found = std::ranges::find_if(m_cache, [&](const Entry& entry) {
        return entry.format.cfFormat == format.cfFormat && (entry.format.tymed & format.tymed) &&
               (entry.format.dwAspect & format.dwAspect);
    });
    return found == m_cache.end() ? nullptr : &*found;
}

HRESULT COleDataSource::GetData(FORMATETC* format, STGMEDIUM* medium) noexcept
{
    if (!format || !medium)
        return E_INVALIDARG;
    *medium = {};
    const Entry* entry = Find(*format);
    if (!entry)
        return DV_E_FORMATETC;
    // What was cached directly may lack its handle, and a reader would take the empty medium for data.
    if (FAILED(CheckMedium(entry->medium)))
        return E_UNEXPECTED;
    if (entry->medium.tymed != TYMED_FILE)
        return GuardHResult([&] { *medium = CopyMedium(format->cfFormat, entry->medium).detach(); });

    // Naming an owner keeps the reader from deleting the file.
    return GuardHResult([&] {
        medium->lpszFileName = winkit::MakeTaskText(entry->medium.lpszFileName).detach();
        medium->pUnkForRelease = ComPtr<IUnknown>(this).detach();
        medium->tymed = TYMED_FILE;
    });
}

HRESULT COleDataSource::GetDataHere(FORMATETC* format, STGMEDIUM* medium) noexcept
{
    if (!format || !medium)
        return E_INVALIDARG;
    const Entry* entry = Find(*format);
    return entry ? CopyInto(entry->medium, *medium) : DV_E_FORMATETC;
}

HRESULT COleDataSource::QueryGetData(FORMATETC* format) noexcept
{
    if (!format)
        return E_INVALIDARG;
    return Find(*format) ? S_OK : DV_E_FORMATETC;
}

HRESULT COleDataSource::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) noexcept
{
    if (!canonical)
        return E_INVALIDARG;
    canonical->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT COleDataSource::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) noexcept
{
    if (!format || !medium)
        return E_INVALIDARG;
    // Taken over or copied, a medium must hold what its kind says, or a reader would later find nothing there.
    if (const HRESULT checked = CheckMedium(*medium); FAILED(checked))
        return checked;

    return GuardHResult([&] {
        // The medium stays the caller's when this call fails, so it is taken over only once it has a place.
        if (release && medium->tymed == TYMED_FILE)
        {
            // A file handed over is ours to delete, so we keep it rather than a name of our own.
            CacheData(*format, StgMedium());
            CacheData(*format, StgMedium(*medium));
            return;
        }
        // Also a medium handed over is copied now: what could not be copied for a reader must be refused at once,
        // whatever the caller said of its release.
        CacheData(*format, KeepCopy(format->cfFormat, *medium));
        if (release)
            ReleaseStgMedium(medium);
    });
}

HRESULT COleDataSource::EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) noexcept
{
    if (direction != DATADIR_GET)
        return winkit::ReturnNothing(formats, E_NOTIMPL);
    return ReturnObject(formats, [&] {
        std::vector<FORMATETC> offered(m_cache.size());
        std::ranges::transform(m_cache, offered.begin(), &Entry::format);
        return MakeObject<FormatEnumerator>(std::move(offered));
    });
}

HRESULT COleDataSource::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) noexcept
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::DUnadvise(DWORD) noexcept
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::EnumDAdvise(IEnumSTATDATA** connections) noexcept
{
    return winkit::ReturnNothing(connections, OLE_E_ADVISENOTSUPPORTED);
}
