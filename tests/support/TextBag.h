#pragma once

#include "base/Guard.h"
#include "base/com/RefCounted.h"

#include <map>
#include <string>

/// Keeps every value as a text, as the bags of web pages and form files do.
class TextBag final : public ComObject<IPropertyBag>
{
public:
    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog*) noexcept override
    {
        return texts.contains(name) ? ReturnVariant(value, [&] { return texts[name]; }) : E_INVALIDARG;
    }

    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) noexcept override
    {
        return VariantChangeType(texts[name].put(), value, VARIANT_ALPHABOOL, VT_BSTR);
    }

    std::map<std::wstring, Variant> texts;
};
