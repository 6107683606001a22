#include "ControlPersistence.h"

#include "ControlParts.h"

namespace winkit
{

namespace
{

constexpr wchar_t kStreamName[] = L"Contents";

} // namespace

IUnknown* ControlPersistence::Find(REFIID iid) noexcept
{
    // `IPersistStreamInit` begins with the methods of both.
    return ControlPart::Find(iid == IID_IPersist || iid == IID_IPersistStream ? IID_IPersistStreamInit : iid);
}

HRESULT ControlPersistence::GetClassID(CLSID* clsid) noexcept
{
    return ReturnValue(clsid, [&] { return m_control.GetClass().clsid; });
}

HRESULT ControlPersistence::IsDirty() noexcept
{
    const auto differs = [&] { return !m_stored || m_stored->GetProperties() != TakeSnapshot()->GetProperties(); };
    return GuardOr(true, differs) ? S_OK : S_FALSE;
}

HRESULT ControlPersistence::InitNew() noexcept
{
    m_stored.reset();
    return GuardHResult([&] { m_control.OnResetState(); });
}

HRESULT ControlPersistence::Load(IStream* stream) noexcept
{
    if (!stream)
        return E_POINTER;
    return GuardHResult([&] {
        const auto properties = MakeObject<StreamedProperties>();
        properties->ReadFrom(*stream);
        return Load(properties.get(), nullptr);
    });
}

HRESULT ControlPersistence::Save(IStream* stream, BOOL clearDirty) noexcept
{
    if (!stream)
        return E_POINTER;
    return GuardHResult([&] {
        const ComPtr<StreamedProperties> properties = TakeSnapshot();
        properties->WriteTo(*stream);
        if (clearDirty)
            m_stored = properties;
    });
}

HRESULT ControlPersistence::GetSizeMax(ULARGE_INTEGER* size) noexcept
{
    return ReturnValue(size, [&] { return ULARGE_INTEGER{.QuadPart = TakeSnapshot()->GetStreamSize()}; });
}

HRESULT ControlPersistence::Load(IStorage* storage) noexcept
{
    if (!storage)
        return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT opened = storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.put());
    return FAILED(opened) ? opened : Load(stream.get());
}

HRESULT ControlPersistence::Save(IStorage* storage, BOOL sameAsLoad) noexcept
{
    if (!storage)
        return E_POINTER;
    ComPtr<IStream> stream;
    const HRESULT created =
        storage->CreateStream(kStreamName, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, stream.put());
    return FAILED(created) ? created : Save(stream.get(), sameAsLoad);
}

HRESULT ControlPersistence::Load(IPropertyBag* bag, IErrorLog*) noexcept
{
    if (!bag)
        return E_POINTER;
    return GuardHResult([&] {
        Exchange(CPropExchange::Direction::Load, bag);
        m_stored = TakeSnapshot();
    });
}

HRESULT ControlPersistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) noexcept
{
    if (!bag)
        return E_POINTER;
    return GuardHResult([&] {
        Exchange(CPropExchange::Direction::Save, bag);
        if (clearDirty)
            m_stored = TakeSnapshot();
    });
}

void ControlPersistence::Exchange(CPropExchange::Direction direction, IPropertyBag* bag)
{
    CPropExchange exchange(direction, bag);
    CSize& extent = m_control.m_parts->embedding.Extent();
    exchange.Exchange(L"_ExtentX", extent.cx, extent.cx);
    exchange.Exchange(L"_ExtentY", extent.cy, extent.cy);
    m_control.DoPropExchange(exchange);
}

ComPtr<StreamedProperties> ControlPersistence::TakeSnapshot()
{
    auto properties = MakeObject<StreamedProperties>();
    Exchange(CPropExchange::Direction::Save, properties.get());
    return properties;
}

} // namespace winkit
