#pragma once

#include "base/com/RefCounted.h"
#include "base/com/Variant.h"

#include <string>
#include <vector>

namespace winkit
{

/// A property bag that travels in a stream: a signature, a count, and the name and text of each property. Properties of
/// the same name are read in the order in which they were written, each once.
class StreamedProperties final : public ComObject<IPropertyBag>
{
public:
    struct Property
    {
        std::wstring name;
        std::wstring text;

        bool operator==(const Property&) const = default;
    };

    const std::vector<Property>& GetProperties() const noexcept { return m_properties; }

    // Both throw `HResultError`, and leave the stream just behind the properties.
    void ReadFrom(IStream& stream);
    void WriteTo(IStream& stream) const;
    ULONGLONG GetStreamSize() const noexcept;

    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) noexcept override;
    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) noexcept override;

private:
    std::vector<Property> m_properties;
};

} // namespace winkit
