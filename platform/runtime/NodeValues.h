/*
 * Wraps a vector of nodes or of bytes in a counted object that owns it. The vectors do not change
 * after construction, so counts hold for the object's life.
 */
#pragma once

// What the nodes of the configuration and of a store hand out.

#include "base/com/RefCounted.h"
#include "base/hv/orv/Exception.h"

#include <runtime/Configuration.h>

#include <vector>

namespace orvcore
{

template <class Item>
const Item& ItemAt(const std::vector<Item>& items, long index)
{
    // Signed comparison catches negative indexes as well: with three items, 0 to 2 pass, while -1
    // and 3 throw.
    if (index < 0 || index >= static_cast<long>(items.size()))
        hv::orv::ThrowException(L"index out of range", hv::orv::eStatusInvalidArgument);
    return items[index];
}

class NodeList final : public ComObject<IConfigurationList>
{
public:
    using Nodes = std::vector<ComPtr<IConfigurationNode>>;

    explicit NodeList(Nodes nodes) : m_nodes(std::move(nodes)) {}

    long Count() override { return static_cast<long>(m_nodes.size()); }
    // At the end this gives null and leaves the cursor where it is, so further calls give null
    // again. `Item` does not move the cursor.
    ComPtr<IConfigurationNode> Next() override { return m_next < Count() ? m_nodes[m_next++] : nullptr; }
    ComPtr<IConfigurationNode> Item(long index) override { return ItemAt(m_nodes, index); }

private:
    Nodes m_nodes;
    long m_next = 0;
};

class NodeBytes final : public ComObject<IConfigurationBytes>
{
public:
    explicit NodeBytes(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::size_t GetSize() override { return m_bytes.size(); }
    // The pointer belongs to this object, so a caller must hold a reference while reading from it.
    const std::uint8_t* GetData() override { return m_bytes.data(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace orvcore
