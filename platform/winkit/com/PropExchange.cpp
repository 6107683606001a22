#include <winkit/PropExchange.h>

DWORD CPropExchange::ExchangeVersion(DWORD current)
{
    DWORD version = current;
    Exchange(L"_Version", version, current);
    return version;
}

void CPropExchange::Exchange(const wchar_t* name, bool& value, bool fallback)
{
    value = Transfer(name, Variant(value), Variant(fallback)).boolVal != VARIANT_FALSE;
}

void CPropExchange::Exchange(const wchar_t* name, long& value, long fallback)
{
    value = Transfer(name, Variant(value), Variant(fallback)).lVal;
}

void CPropExchange::Exchange(const wchar_t* name, unsigned long& value, unsigned long fallback)
{
    // The bags of Basic hosts know no unsigned numbers.
    auto bits = static_cast<long>(value);
    Exchange(name, bits, static_cast<long>(fallback));
    value = static_cast<unsigned long>(bits);
}

void CPropExchange::Exchange(const wchar_t* name, String& value, const String& fallback)
{
    value = BstrToString(Transfer(name, Variant(value.view()), Variant(fallback.view())).bstrVal);
}

Variant CPropExchange::Transfer(const wchar_t* name, Variant value, Variant fallback)
{
    if (!IsLoading())
    {
        ThrowIfFailed(m_bag->Write(name, &value));
        return value;
    }

    // The type is only a wish: many bags answer with a text.
    Variant stored, converted;
    stored.vt = value.vt;
    const bool isRead = m_bag && SUCCEEDED(m_bag->Read(name, &stored, nullptr)) &&
                        SUCCEEDED(VariantChangeTypeEx(&converted, &stored, LOCALE_INVARIANT, 0, value.vt));
    return isRead ? std::move(converted) : std::move(fallback);
}
