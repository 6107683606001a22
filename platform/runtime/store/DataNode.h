#pragma once

#include "NodeValues.h"
#include "RuntimeObject.h"

namespace orvcore
{

/// The node interface of something in a store: it has a persistent key, is no part of a configuration, and has no
/// attributes or references unless a derived class says so.
template <class Interface>
class DataNode : public RuntimeObject<Interface, IConfigurationNode>
{
public:
    ComPtr<IConfigurationBytes> GetBytes(const String&) override { return nullptr; }
    bool GetBool(const String&) override { return false; }
    String GetText(const String&) override { return {}; }
    ComPtr<IConfigurationList> GetList(const String&) override { return MakeObject<NodeList>(NodeList::Nodes()); }
    ComPtr<IConfigurationNode> FindNode(const String& path) final { return this->GetList(path)->Next(); }

    ComPtr<IConfiguration> GetConfiguration() final { Refuse(); }
    ComPtr<IConfigurationNode> AppendChild(const String&) final { Refuse(); }
    void RemoveChild(const String&, IConfigurationNode*) final { Refuse(); }
    void Finish() final { Refuse(); }
    void SetText(const String&, const String&) final { Refuse(); }

private:
    [[noreturn]] static void Refuse()
    {
        hv::orv::ThrowException(L"the node is not part of a configuration", hv::orv::eStatusInvalidArgument);
    }
};

} // namespace orvcore
