#pragma once

namespace hv::util::conv
{

/// The lifetime of a formatter, which belongs to one thread. Hold it in a `ComPtr`.
class ICounted
{
public:
    virtual unsigned long Release() noexcept = 0;
    virtual unsigned long AddRef() noexcept = 0;

protected:
    ~ICounted() = default;
};

/// Implements the `ICounted` of `Interface`. The object is born with one reference.
template <class Interface>
class Counted : public Interface
{
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    unsigned long AddRef() noexcept override { return ++m_references; }

    unsigned long Release() noexcept override
    {
        const unsigned long remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    unsigned long m_references = 1;
};

} // namespace hv::util::conv
