#pragma once

#include "ControlPart.h"
#include "StreamedProperties.h"

namespace winkit
{

/// Loads and saves a control through its `DoPropExchange`, in whichever form the container prefers. The control is
/// dirty when it would save something other than what it last loaded or saved, so its members need not report changes.
class ControlPersistence final : public ControlPart<IPersistStreamInit, IPersistStorage, IPersistPropertyBag>
{
public:
    using ControlPart::ControlPart;

    IUnknown* Find(REFIID iid) noexcept;

    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) noexcept override;
    HRESULT STDMETHODCALLTYPE IsDirty() noexcept override;
    HRESULT STDMETHODCALLTYPE InitNew() noexcept override;

    HRESULT STDMETHODCALLTYPE Load(IStream* stream) noexcept override;
    HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) noexcept override;

    HRESULT STDMETHODCALLTYPE InitNew(IStorage*) noexcept override { return InitNew(); }
    HRESULT STDMETHODCALLTYPE Load(IStorage* storage) noexcept override;
    HRESULT STDMETHODCALLTYPE Save(IStorage* storage, BOOL sameAsLoad) noexcept override;
    // The storage is not held between calls.
    HRESULT STDMETHODCALLTYPE SaveCompleted(IStorage*) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE HandsOffStorage() noexcept override { return S_OK; }

    HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) noexcept override;
    HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) noexcept override;

private:
    void Exchange(CPropExchange::Direction direction, IPropertyBag* bag);
    ComPtr<StreamedProperties> TakeSnapshot();

    /// What the container has; empty for a control that was never loaded or saved.
    ComPtr<StreamedProperties> m_stored;
};

} // namespace winkit
