#include <winkit/DialogTemplate.h>

#include <winkit/Resources.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace
{

using Bytes = std::vector<std::byte>;

/// Stands before an ordinal in the place of a text, and marks an extended template.
constexpr WORD kMarker = 0xFFFF;

/// Where the parts of the fixed header lie, in each kind of template.
struct HeaderLayout
{
    bool extended;
    std::size_t styleOffset;
    std::size_t size;
    /// The numbers before the face name: the points, and in an extended template weight, italic and character set.
    std::size_t fontAttributesSize;
};

constexpr HeaderLayout kPlainHeader{false, 0, 18, 2};
constexpr HeaderLayout kExtendedHeader{true, 12, 26, 6};

template <class Number>
Number Read(const Bytes& bytes, std::size_t offset)
{
    if (offset + sizeof(Number) > bytes.size())
        throw std::out_of_range("The dialog template is cut short.");
    Number value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

void AppendWord(Bytes& bytes, WORD value)
{
    bytes.push_back(std::byte{LOBYTE(value)});
    bytes.push_back(std::byte{HIBYTE(value)});
}

const HeaderLayout& LayoutOf(const Bytes& bytes)
{
    return Read<WORD>(bytes, sizeof(WORD)) == kMarker ? kExtendedHeader : kPlainHeader;
}

std::size_t SkipText(const Bytes& bytes, std::size_t offset)
{
    while (Read<WORD>(bytes, offset) != 0)
        offset += sizeof(WORD);
    return offset + sizeof(WORD);
}

std::size_t SkipTextOrOrdinal(const Bytes& bytes, std::size_t offset)
{
    return Read<WORD>(bytes, offset) == kMarker ? offset + 2 * sizeof(WORD) : SkipText(bytes, offset);
}

std::size_t AlignedForItems(std::size_t offset) noexcept
{
    return (offset + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD);
}

} // namespace

bool CDialogTemplate::Load(const wchar_t* name)
{
    *this = CDialogTemplate(ResourceBytes(name, RT_DIALOG));
    return !m_bytes.empty();
}

const DLGTEMPLATE* CDialogTemplate::Get() const noexcept
{
    return m_bytes.empty() ? nullptr : reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data());
}

void CDialogTemplate::SetFont(std::wstring_view face, WORD points)
{
    const HeaderLayout& layout = LayoutOf(m_bytes);
    const std::size_t windowClass = SkipTextOrOrdinal(m_bytes, layout.size);
    const std::size_t caption = SkipTextOrOrdinal(m_bytes, windowClass);
    const std::size_t font = SkipText(m_bytes, caption);
    const bool hasFont = Read<DWORD>(m_bytes, layout.styleOffset) & DS_SETFONT;
    const std::size_t fontEnd = hasFont ? SkipText(m_bytes, font + layout.fontAttributesSize) : font;
    const std::size_t items = std::min(AlignedForItems(fontEnd), m_bytes.size());

    Bytes changed(m_bytes.begin(), m_bytes.begin() + font);
    AppendWord(changed, points);
    if (layout.extended)
    {
        AppendWord(changed, FW_NORMAL);
        AppendWord(changed, MAKEWORD(FALSE, DEFAULT_CHARSET));
    }
    for (const wchar_t unit : face.substr(0, LF_FACESIZE - 1))
        AppendWord(changed, unit);
    AppendWord(changed, 0);
    changed.resize(AlignedForItems(changed.size()));
    changed.insert(changed.end(), m_bytes.begin() + items, m_bytes.end());

    m_bytes = std::move(changed);
    ModifyStyle(0, DS_SETFONT);
}

void CDialogTemplate::ModifyStyle(DWORD remove, DWORD add)
{
    const std::size_t offset = LayoutOf(m_bytes).styleOffset;
    const DWORD style = (Read<DWORD>(m_bytes, offset) & ~remove) | add;
    std::memcpy(&m_bytes[offset], &style, sizeof style);
}
