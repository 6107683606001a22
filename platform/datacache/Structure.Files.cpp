/*
 * Loads, refreshes and saves the files of a structure, and turns exceptions into status codes. A
 * load runs inside `TryReading`, which keeps the explanation in `loadError`, and through `Load`,
 * which reads into a separate structure before it moves the contents over, so a refused text
 * leaves the old ones in place. `Load` also notes a file name and a digest for `Refresh`, which
 * does nothing after `LoadMetaData` or `LoadText`, since these leave the name empty.
 */
#include "FilterFile.h"
#include "Scanner.h"
#include "State.h"
#include "StoreFile.h"

#include "base/hv/qar/osdep/OSException.h"
#include "base/hv/qar/osdep/WholeFile.h"

#include <new>

using namespace DataCache;
using namespace hv::qar::osdep;

namespace
{

cErrCodeDa WriteTextFile(const String& path, std::wstring_view text)
{
    try
    {
        ReplaceUtf8File(path, text);
        return eOkDa;
    }
    catch (const OSException&)
    {
        return eFileAccessDa;
    }
    catch (const std::bad_alloc&)
    {
        return eNoMemoryDa;
    }
}

/// FNV-1a. A file's time and size would miss a quick change that keeps its length.
std::uint64_t DigestOf(std::wstring_view text) noexcept
{
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t digest = kOffsetBasis;
    // Folds in a whole UTF-16 unit per step and not a byte, so the result differs from a bytewise
    // FNV-1a and is comparable only with others from here. The product wraps at 64 bits.
    for (const wchar_t unit : text)
        digest = (digest ^ unit) * kPrime;
    return digest;
}

/// Turns the failures of reading into a status and an explanation.
template <class Read>
cErrCodeDa TryReading(String& explanation, Read&& read)
{
    try
    {
        read();
        // Cleared only after success, so the text always belongs to the latest call.
        explanation = L"";
        return eOkDa;
    }
    catch (const SyntaxError& error)
    {
        explanation = error.message;
        return eFileSyntaxDa;
    }
    catch (const OSException& error)
    {
        // Wrong encoding arrives as an `OSException`, like a file that cannot be opened, but it is
        // the contents that are at fault, so it counts as a syntax error.
        const bool misencoded = error.GetErrorNumber() == ERROR_NO_UNICODE_TRANSLATION;
        explanation = misencoded ? "the file is not UTF-8 text" : error.what();
        return misencoded ? eFileSyntaxDa : eFileAccessDa;
    }
    catch (const std::bad_alloc&)
    {
        // What the read took is free again, and nothing of the structure has changed.
        explanation = "out of memory";
        return eNoMemoryDa;
    }
}

void Load(ToStructureDa& structure, std::wstring_view text, StoreParts parts, String fileName)
{
    // The structure serves as the model of its own load, so a text without entities keeps the ones
    // that are here.
    TakeContents(structure, *ReadStore(text, parts, structure));
    // `fileName` is a copy, since `Refresh` passes in the very string that is assigned here.
    structure.State().fileName = std::move(fileName);
    structure.State().fileDigest = DigestOf(text);
}

/// A refresh must find the file although the host has changed its current directory since.
String FullPathOf(const String& path)
{
    // The first call returns the size with the terminator, the second the length without it: 9 and
    // then 8 for `C:\a.txt`. The `resize` thus cuts the terminator off, and a failure, which
    // returns 0, leaves `full` empty.
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full.empty() ? path : String(full);
}

} // namespace

cErrCodeDa ToStructureDa::GetSchema(const String& path, String& schemaName)
{
    String explanation;
    // On failure `schemaName` keeps its value. The explanation is dropped, and `loadError` stays
    // as it was.
    return TryReading(explanation, [&] { schemaName = ReadSchemaName(ReadUtf8File(path)); });
}

cErrCodeDa ToStructureDa::LoadMetaData(const String& path)
{
    return TryReading(m_state->loadError, [&] { Load(*this, ReadUtf8File(path), StoreParts::EntitiesOnly, {}); });
}

cErrCodeDa ToStructureDa::LoadData(const String& path)
{
    return TryReading(m_state->loadError,
                      [&] { Load(*this, ReadUtf8File(path), StoreParts::Everything, FullPathOf(path)); });
}

cErrCodeDa ToStructureDa::LoadText(std::wstring_view text)
{
    return TryReading(m_state->loadError, [&] { Load(*this, text, StoreParts::Everything, {}); });
}

cErrCodeDa ToStructureDa::Refresh()
{
    if (m_state->fileName.empty())
        return eOkDa;
    return TryReading(m_state->loadError, [&] {
        const std::wstring text = ReadUtf8File(m_state->fileName);
        // An unchanged file leaves contents and revision alone. After a failed load the old digest
        // remains, so the next call tries again.
        if (DigestOf(text) != m_state->fileDigest)
            Load(*this, text, StoreParts::Everything, m_state->fileName);
    });
}

const String& ToStructureDa::GetFileName() const noexcept
{
    return m_state->fileName;
}

const String& ToStructureDa::GetLoadError() const noexcept
{
    return m_state->loadError;
}

cErrCodeDa ToStructureDa::LoadFilters(const String& path)
{
    return TryReading(m_state->loadError, [&] {
        // All filters are read before the first is replaced, so a mistake in the file leaves the
        // present ones working.
        const auto filters = ReadFilters(ReadUtf8File(path), *this);
        for (const ToEntityDa* entity : ListEntities())
        {
            const auto found = filters.find(entity);
            // An entity that the file omits, or gives a filter without elements, loses the filter
            // it had.
            const bool hasFilter = found != filters.end() && found->second.CountFilterElements() > 0;
            entity->State().filtered =
                hasFilter ? std::make_unique<FilteredInstances>(*entity, found->second) : nullptr;
        }
    });
}

cErrCodeDa ToStructureDa::SaveFilters(const String& path) const
{
    return WriteTextFile(path, WriteFilters(*this));
}
