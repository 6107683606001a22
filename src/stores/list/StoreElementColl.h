#pragma once

#include "stores/config/DataStoreConfiguration.h"
#include "stores/list/StoreBrowserInterface.h"
#include "stores/list/StoreElement.h"

#include <runtime/CollectionImpl.h>

#include <map>
#include <unordered_map>

/// The elements of a control, in the order of the configuration. Of two whose names differ only in case, or not at all,
/// it has the first. A host may hold it for longer than the control lives.
template <class Element>
class tStoreElementColl : public hv::orv::com::tNamedCollectionImpl<hv::orv::com::tINamedCollectionImpl<Element>>,
                          private IStoreElementOwner
{
public:
    /// Reads the stored configuration. An entry that is still there keeps its element, and a failure changes nothing.
    virtual void Reload()
    {
        const std::vector<ComPtr<Element>> loaded = LoadElements(ReadNodes());
        Clear();
        for (const ComPtr<Element>& element : loaded)
            AddElement(element);
    }

    /// Null when there is none.
    ComPtr<Element> Find(const String& name) { return this->Items().Contains(name) ? this->Items().At(name) : nullptr; }

    std::vector<ComPtr<Element>> GetAll()
    {
        std::vector<ComPtr<Element>> elements;
        for (const auto& entry : this->Items())
            elements.push_back(entry.value);
        return elements;
    }

    /// In the order of what `keyOf` makes of each element.
    template <class KeyOf>
    std::vector<ComPtr<Element>> GetSorted(KeyOf keyOf)
    {
        std::multimap<std::invoke_result_t<KeyOf, const Element&>, ComPtr<Element>> ordered;
        for (const auto& entry : this->Items())
            ordered.emplace(keyOf(*entry.value), entry.value);

        std::vector<ComPtr<Element>> elements;
        for (const auto& [key, element] : ordered)
            elements.push_back(element);
        return elements;
    }

    void RemoveElement(Element& element)
    {
        if (Find(element.GetName()) == &element)
            this->Items().Remove(element.GetName())->SetOwner(nullptr);
    }

    /// Null when the browser is about to end.
    void SetBrowser(IStoreBrowserImpl* browser) noexcept { m_browser = browser; }

protected:
    ~tStoreElementColl() override { Clear(); }

    /// The entries to list, in their stored state.
    virtual ConfigurationNodes ReadNodes() = 0;

private:
    std::vector<ComPtr<Element>> LoadElements(const ConfigurationNodes& nodes)
    {
        std::unordered_map<IConfigurationNode*, ComPtr<Element>> known;
        for (const auto& entry : this->Items())
            known.emplace(&entry.value->GetNode(), entry.value);

        std::vector<ComPtr<Element>> elements;
        for (const ComPtr<IConfigurationNode>& node : nodes)
        {
            const auto found = known.find(node.get());
            elements.push_back(found != known.end() ? found->second : MakeObject<Element>(node));
            elements.back()->Load();
        }
        return elements;
    }

    /// Does nothing when the name is taken.
    void AddElement(const ComPtr<Element>& element)
    {
        if (this->Items().Append(element->GetName(), element))
            element->SetOwner(this);
    }

    void Clear() noexcept
    {
        for (const auto& entry : this->Items())
            entry.value->SetOwner(nullptr);
        this->Items().Clear();
    }

    void OnVisibilityChanged() final
    {
        if (m_browser)
            m_browser->Refill();
    }

    void OnRenamed(const String& oldName, const String& newName, bool refresh) final
    {
        // The configuration took the name, so another program must have removed the entry that had it.
        if (oldName != newName && this->Items().Contains(newName))
            this->Items().Remove(newName)->SetOwner(nullptr);
        this->Items().Rename(oldName, newName);

        // The list keeps its current row by the name that the row shows.
        if (refresh && m_browser && !m_browser->GetLockUpdate())
        {
            m_browser->RenameRow(oldName, newName);
            m_browser->Refresh();
        }
    }

    IStoreBrowserImpl* m_browser = nullptr;
};
