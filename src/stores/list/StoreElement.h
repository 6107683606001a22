#pragma once

#include "base/com/RefCounted.h"

#include <runtime/Configuration.h>

/// What the collection that lists an element hears from it.
class IStoreElementOwner
{
public:
    virtual void OnVisibilityChanged() = 0;
    /// With `refresh`, the list should show the new name.
    virtual void OnRenamed(const String& oldName, const String& newName, bool refresh) = 0;

protected:
    ~IStoreElementOwner() = default;
};

/// An entry of the data-store configuration, as it was when it was last loaded. A host may hold it for longer than it
/// is listed, and for longer than its control lives; it then has no owner.
class CStoreElement : public RefCounted<IUnknown>
{
public:
    /// Reads the node again. Whether the element is visible stays as it is.
    virtual void Load()
    {
        m_name = m_node->GetText(L"name");
        m_protected = m_node->GetBool(L"protected");
    }

    IConfigurationNode& GetNode() const noexcept { return *m_node; }
    const String& GetName() const noexcept { return m_name; }

    /// A protected element cannot be removed or renamed. Setting this stores nothing.
    bool IsProtected() const noexcept { return m_protected; }
    void SetProtected(bool isProtected) noexcept { m_protected = isProtected; }

    bool IsVisible() const noexcept { return m_visible; }
    void SetVisible(bool visible, bool refresh)
    {
        m_visible = visible;
        if (refresh && m_owner)
            m_owner->OnVisibilityChanged();
    }

    void SetOwner(IStoreElementOwner* owner) noexcept { m_owner = owner; }

protected:
    explicit CStoreElement(ComPtr<IConfigurationNode> node) : m_node(std::move(node)) {}

    /// Follows a renaming that has been stored.
    void TakeName(const String& name, bool refresh)
    {
        const String oldName = std::exchange(m_name, name);
        if (m_owner)
            m_owner->OnRenamed(oldName, name, refresh);
    }

private:
    ComPtr<IConfigurationNode> m_node;
    IStoreElementOwner* m_owner = nullptr;
    String m_name;
    bool m_protected = false;
    bool m_visible = true;
};
