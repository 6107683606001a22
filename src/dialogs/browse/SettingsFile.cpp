#include "dialogs/browse/SettingsFile.h"

#include "base/UniqueHandle.h"

namespace
{

constexpr DWORD kFirstBufferLength = 255;

/// The system writes a file in the ANSI code page, which loses characters, unless it begins with a byte-order mark.
void StartAsUnicode(const String& path) noexcept
{
    constexpr wchar_t kByteOrderMark = 0xFEFF;
    const UniqueKernelHandle file =
        AdoptFileHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
    DWORD written = 0;
    if (file && GetFileSize(file.get(), nullptr) == 0)
        WriteFile(file.get(), &kByteOrderMark, sizeof kByteOrderMark, &written, nullptr);
}

} // namespace

bool CSettingsFile::HasContent() const noexcept
{
    WIN32_FILE_ATTRIBUTE_DATA file;
    return GetFileAttributesExW(m_path.c_str(), GetFileExInfoStandard, &file) &&
           (file.nFileSizeLow != 0 || file.nFileSizeHigh != 0);
}

int CSettingsFile::GetProfileInt(const wchar_t* section, const wchar_t* entry, int fallback) const
{
    // GetPrivateProfileInt is documented to answer 0 for a negative number, such as a place on a second screen.
    const String text = GetProfileString(section, entry);
    return text.empty() ? fallback : _wtoi(text.c_str());
}

String CSettingsFile::GetProfileString(const wchar_t* section, const wchar_t* entry) const
{
    std::wstring buffer;
    for (DWORD capacity = kFirstBufferLength;; capacity *= 2)
    {
        buffer.resize(capacity);
        const DWORD length = GetPrivateProfileStringW(section, entry, L"", buffer.data(), capacity, m_path.c_str());
        if (length + 1 < capacity)
            return String(buffer.data(), length);
    }
}

bool CSettingsFile::WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value) const
{
    return WriteProfileString(section, entry, FormatString(L"%d", value));
}

bool CSettingsFile::WriteProfileString(const wchar_t* section, const wchar_t* entry, const String& value) const
{
    if (!HasContent())
        StartAsUnicode(m_path);
    return WritePrivateProfileStringW(section, entry, value.c_str(), m_path.c_str());
}
