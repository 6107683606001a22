#include "framework/xml/SAXState.h"

#include <algorithm>

std::uint32_t ISAXState::AddRef() noexcept
{
    return ++m_references;
}

std::uint32_t ISAXState::Release() noexcept
{
    const std::uint32_t remaining = --m_references;
    if (remaining == 0)
        delete this;
    return remaining;
}

void ISAXStateImpl::AddChild(std::wstring_view name, ComPtr<ISAXState> child)
{
    m_children.push_back({name, std::move(child)});
}

ComPtr<ISAXState> ISAXStateImpl::Child(std::wstring_view name)
{
    const auto child = std::ranges::find(m_children, name, &NamedChild::name);
    return child != m_children.end() ? child->state : nullptr;
}

ComPtr<ISAXState> ISAXStateRootImpl::Child(std::wstring_view name)
{
    return name == m_rootName ? m_rootState : nullptr;
}
