#pragma once

#include "base/com/ComPtr.h"

/// Decides which automation class stands for an implementation object. The wrappers of the channel model pass their
/// factory on to all that they hand out, so it must outlive them.
class ICorvInterfaceFactory
{
public:
    /// A new wrapper; null when none fits.
    virtual ComPtr<IDispatch> CreateInterface(IUnknown* impl) = 0;

    /// The hook for kinds that the module has no class for, such as direct-access channels. It gives a wrapper for
    /// `object` and, unless `impl` is null, the implementation behind it, each with one reference.
    virtual HRESULT CreateExtraInterface(IUnknown* object, IDispatch** wrapper, IUnknown** impl) noexcept = 0;

protected:
    ~ICorvInterfaceFactory() = default;
};

/// Knows the channel model and plain elements, and no extra kinds.
class CCorvInterfaceFactory : public ICorvInterfaceFactory
{
public:
    virtual ~CCorvInterfaceFactory() = default;

    ComPtr<IDispatch> CreateInterface(IUnknown* impl) override;
    HRESULT CreateExtraInterface(IUnknown* object, IDispatch** wrapper, IUnknown** impl) noexcept override;
};

/// The module's one factory.
ICorvInterfaceFactory& GetInterfaceFactory() noexcept;
