#pragma once

#include "ConnectionPoint.h"
#include "ControlEmbedding.h"
#include "ControlPersistence.h"
#include "StockFont.h"

namespace winkit
{

/// Tells design tools about a control's class.
class ControlDescription final : public ControlPart<IProvideClassInfo2, ISpecifyPropertyPages>
{
public:
    using ControlPart::ControlPart;

    IUnknown* Find(REFIID iid) noexcept;

    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** classInfo) noexcept override;
    HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) noexcept override;
};

struct ControlParts
{
    ControlEmbedding embedding;
    ControlPersistence persistence;
    ControlConnections connections;
    ControlDescription description;
    StockFont font;
};

} // namespace winkit
