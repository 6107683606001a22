#pragma once

#include "base/hv/qar/StringBase.h"

#include <cstdint>

namespace hv::qar::osdep
{

/// Owns a file descriptor of the C runtime, opened without text translation.
class BinaryFile
{
public:
    /// Combined by or; `eWrite` and `eReadWrite` exclude each other.
    enum Mode : unsigned
    {
        eRead = 1,
        eWrite = 2,
        eReadWrite = 4,
        eTruncate = 8,
        eCreate = 16,
    };

    /// Throws `PosixError`.
    BinaryFile(const String& path, unsigned mode);
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;
    ~BinaryFile() { Close(); }

    // These give the count or the new position, and -1 on failure.
    int Read(void* buffer, std::uint32_t count) noexcept;
    int Write(const void* buffer, std::uint32_t count) noexcept;
    long Seek(long offset, int origin) noexcept;

    // These throw `PosixError`.
    void Flush();
    void Truncate(long size);

    /// Whether both are open on one file, whatever names they were opened by.
    bool IsSameFile(const BinaryFile& other) const;
    void Close() noexcept;

private:
    static constexpr int kClosed = -1;

    int m_descriptor;
};

} // namespace hv::qar::osdep
