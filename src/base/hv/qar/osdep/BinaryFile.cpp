#include "base/hv/qar/osdep/BinaryFile.h"

#include "base/Win32.h"
#include "base/hv/qar/osdep/OSException.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <tuple>
#include <utility>

namespace hv::qar::osdep
{

namespace
{

int ToOpenFlags(unsigned mode)
{
    if ((mode & BinaryFile::eWrite) && (mode & BinaryFile::eReadWrite))
        Throw(exception::InvalidArgument());

    int flags = _O_BINARY;
    if (mode & BinaryFile::eWrite)
        flags |= _O_WRONLY;
    if (mode & BinaryFile::eReadWrite)
        flags |= _O_RDWR;
    if (mode & BinaryFile::eTruncate)
        flags |= _O_TRUNC;
    if (mode & BinaryFile::eCreate)
        flags |= _O_CREAT;
    return flags;
}

auto IdentityOf(int descriptor)
{
    BY_HANDLE_FILE_INFORMATION file;
    if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)), &file))
        Throw(WinError());
    return std::tuple(file.dwVolumeSerialNumber, file.nFileIndexHigh, file.nFileIndexLow);
}

} // namespace

BinaryFile::BinaryFile(const String& path, unsigned mode)
    : m_descriptor(_wopen(path.c_str(), ToOpenFlags(mode), _S_IREAD | _S_IWRITE))
{
    if (m_descriptor == kClosed)
        Throw(PosixError());
}

int BinaryFile::Read(void* buffer, std::uint32_t count) noexcept
{
    return _read(m_descriptor, buffer, count);
}

int BinaryFile::Write(const void* buffer, std::uint32_t count) noexcept
{
    return _write(m_descriptor, buffer, count);
}

long BinaryFile::Seek(long offset, int origin) noexcept
{
    return _lseek(m_descriptor, offset, origin);
}

void BinaryFile::Flush()
{
    if (_commit(m_descriptor) < 0)
        Throw(PosixError());
}

void BinaryFile::Truncate(long size)
{
    if (_chsize(m_descriptor, size) < 0)
        Throw(PosixError());
}

bool BinaryFile::IsSameFile(const BinaryFile& other) const
{
    return IdentityOf(m_descriptor) == IdentityOf(other.m_descriptor);
}

void BinaryFile::Close() noexcept
{
    if (m_descriptor != kClosed)
        _close(std::exchange(m_descriptor, kClosed));
}

} // namespace hv::qar::osdep
