/*
 * The two type codes pick one ConvertRun instantiation at run time, which loops over the elements
 * with an ElementConverter made from the source type's format and the shared time format.
 * IsSupported settles at compile time which pairs get one. The formats sit in an array indexed by
 * type code, and the constructor and SetFormat keep the parsed time format in step with the
 * eTimeDa entry.
 */
#include "base/datacache/ToConvertDa.h"

#include "base/datacache/ElementConverter.h"

namespace DataCache
{
namespace
{

constexpr wchar_t kTimeLetters[] = L"ymdhnsf";

/// Whether a type converts to and from every other such type.
constexpr bool IsConvertible(cValTypDa type) noexcept
{
    return (type >= eByteDa && type <= eStringDa) || type == eU64Da;
}

constexpr bool HasOwnFormat(cValTypDa type) noexcept
{
    return IsConvertible(type) || type == eInstDa;
}

constexpr bool IsSupported(cValTypDa destination, cValTypDa source) noexcept
{
    // The first three cases are sources only and go just to types that hold their whole range:
    // eU32Da converts to eR64Da but not to eI32Da.
    switch (source)
    {
    case eU32Da:
        return destination == eR64Da;
    case eU16Da:
        return destination == eI32Da || destination == eR64Da;
    case eI8Da:
        return destination == eI16Da;
    default:
        return IsConvertible(destination) && IsConvertible(source);
    }
}

template <class To, class From>
cErrCodeDa ConvertRun(const ElementConverter& converter, To* destination, const From* source, int count)
{
    cErrCodeDa status = eOkDa;
    for (int index = 0; index < count; ++index)
    {
        if (!converter.Convert(destination[index], source[index]))
            status = eBadValueDa;
    }
    return status;
}

} // namespace

ToConvertDa::ToConvertDa()
{
    for (const cValTypDa type : {eByteDa, eI16Da, eI32Da, eI64Da, eU64Da, eInstDa})
        m_formats[type] = hv::util::conv::kIntegerPicture;
    for (const cValTypDa type : {eR32Da, eR64Da})
        m_formats[type] = hv::util::conv::kScientificPicture;
    m_formats[eTimeDa] = L"yyyymmddhhnnss";
    m_formats[eStringDa] = L"%s";
    // Built from the eTimeDa entry, so that has to be filled first.
    m_timeFormat = hv::util::conv::CreateTimeFormat(m_formats[eTimeDa], kTimeLetters);
}

cErrCodeDa ToConvertDa::SetFormat(const String& format, cValTypDa type)
{
    if (!HasOwnFormat(type))
        return eBadValueDa;
    if (type == eTimeDa)
        m_timeFormat->SetFormatWithLetters(format, kTimeLetters);
    m_formats[type] = format;
    return eOkDa;
}

const String& ToConvertDa::GetFormat(cValTypDa type) const noexcept
{
    // The array ends at eU64Da, 11. A code such as eI8Da, 14, would index past it, so it is
    // replaced by eInstDa, 9.
    return m_formats[HasOwnFormat(type) ? type : eInstDa];
}

cErrCodeDa ToConvertDa::Convert(void* destination, cValTypDa destinationType, const void* source, cValTypDa sourceType,
                                int count) const
{
    const ElementConverter converter(GetFormat(sourceType), *m_timeFormat);
    // Remains the result when a code has no element type, as eBlobDa, or the pair is unsupported.
    // A supported pair with a count of 0 gives eOkDa.
    cErrCodeDa status = eNotSupportedDa;
    VisitElementType(destinationType, [&]<class To>(std::type_identity<To>) {
        VisitElementType(sourceType, [&]<class From>(std::type_identity<From>) {
            if constexpr (IsSupported(kValueTypeOf<To>, kValueTypeOf<From>))
                status = ConvertRun(converter, static_cast<To*>(destination), static_cast<const From*>(source), count);
        });
    });
    return status;
}

} // namespace DataCache

DataCache::cErrCodeDa ConvertValues(void* destination, DataCache::cValTypDa destinationType, const void* source,
                                    DataCache::cValTypDa sourceType, int count, const String& format)
{
    DataCache::ToConvertDa converter;
    converter.SetFormat(format, destinationType);
    return converter.Convert(destination, destinationType, source, sourceType, count);
}
