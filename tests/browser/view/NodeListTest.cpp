/*
 * Takes a CNodeList through 5000 random steps next to a plain vector of the instances it should
 * hold, and compares the two at each step.
 */
#include "browser/view/NodeList.h"

#include "browser/view/NodeStore.h"
#include "support/TestCache.h"

#include <gtest/gtest.h>

#include <random>

TEST(NodeList, IndexesFollowAnyRunOfChanges)
{
    const ComPtr<ToStructureDa> cache = MakeCache(kArchiveBody);
    ToEntityDa& entity = *cache->GetEntityByName(L"Test");
    AddInstances(entity, 20);

    CNodeStore store;
    std::vector<CBrowseNode*> nodes;
    for (ToInstDa* instance : entity.ListInstances())
    {
        // Each instance gets a second node that is no instance, because the list holds both kinds
        // while its indexes count instances only.
        nodes.push_back(&store.Create({eKindInstance, nullptr, instance}, L"instance"));
        nodes.push_back(&store.Create({eKindReference, nullptr, instance}, L"children"));
    }

    CNodeList list(CNodeList::eSelected);
    std::vector<CBrowseNode*> instances;
    std::mt19937 random;
    for (int step = 0; step < 5000; ++step)
    {
        // May equal the number of instances, one past the end, where nullptr is expected.
        const int index = static_cast<int>(random() % (instances.size() + 1));
        CBrowseNode* const found = list.InstanceAt(index);
        ASSERT_EQ(found, index < std::ssize(instances) ? instances[index] : nullptr);

        CBrowseNode& node = found && random() % 4 == 0 ? *found : *nodes[random() % nodes.size()];
        // Add refuses a node that the list already has; such a node is removed instead, so the
        // list keeps growing and shrinking.
        if (!list.Add(node))
        {
            list.Remove(node);
            std::erase(instances, &node);
        }
        else if (node.IsInstance())
            instances.push_back(&node);
        ASSERT_EQ(list.CountInstances(), std::ssize(instances));
    }
}
