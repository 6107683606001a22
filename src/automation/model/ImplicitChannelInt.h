/*
 * Declares a channel described by size, start value and increment instead of single values, each
 * of which can be read and changed.
 */
#pragma once

#include "automation/model/AbstractEasyChannelInt.h"

/// A channel whose values follow from a start value and an increment.
class CImplicitChannelInt final : public CAbstractEasyChannelInt<IImplicitChannel, IImplicitChannelImpl>
{
public:
    using CAbstractEasyChannelInt::CAbstractEasyChannelInt;

    HRESULT STDMETHODCALLTYPE get_Size(long* size) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Size(long size) noexcept override;
    HRESULT STDMETHODCALLTYPE get_StartValue(VARIANT* value) noexcept override;
    // Failures other than lack of memory and a type mismatch are reported as E_UNEXPECTED.
    HRESULT STDMETHODCALLTYPE put_StartValue(VARIANT value) noexcept override;
    HRESULT STDMETHODCALLTYPE get_Increment(VARIANT* value) noexcept override;
    HRESULT STDMETHODCALLTYPE put_Increment(VARIANT value) noexcept override;

    // Its own `Size` row takes the place of the inherited one.
    const DispatchTable& GetDispatchTable() const override;
};
