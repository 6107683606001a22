#pragma once

#include "browser/control/PersistableCOMSubObject.h"

#include <porvctl.h>

#include <memory>

class CGenericAttributeListTNBInt;

/// The control's `AttributeList` or `SearchList`.
class CAttributeListIntEx final : public DualObject<ITNBAttributeList, CPersistableCOMSubObject>
{
public:
    explicit CAttributeListIntEx(std::shared_ptr<CGenericAttributeListTNBInt> list) noexcept : m_list(std::move(list))
    {
    }

    HRESULT STDMETHODCALLTYPE get_Caption(BSTR* caption) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Caption(BSTR caption) noexcept override;

    const DispatchTable& GetDispatchTable() const override;

private:
    /// The caption is not stored: it comes with each browse configuration.
    void DoPropExchange(CPropExchange&) override {}

    std::shared_ptr<CGenericAttributeListTNBInt> m_list;
};
