/*
 * Presents the attributes of several instances as one read-only collection. Item finds an instance
 * by running index or by name, and CreateProperty checks the attribute and leaves the making of
 * the object to the virtual MakeProperty. The iterator holds a position and goes through Item by
 * index, so a walk has the same order as the numbering. The derived collection overrides
 * MakeProperty alone, to add a translated name.
 */
#include "automation/PropertyCollectionImpl.h"

#include "automation/Conversion.h"
#include "automation/ORVPropertyImpl.h"
#include "base/Guard.h"
#include "resources/framework/Ids.h"

#include <runtime/Configuration.h>
#include <runtime/Store.h>
#include <winkit/Resources.h>

#include <algorithm>

using hv::orv::com::tIIteratorImpl;
using hv::orv::easyImpl::IPropertyImpl;

namespace
{

/// Makes each property only when it is reached; one that cannot be made ends the walk.
class CPropertyCollectionIteratorImpl final : public RefCounted<tIIteratorImpl<IPropertyImpl>>
{
public:
    CPropertyCollectionIteratorImpl(ComPtr<CPropertyCollectionImpl> collection, long position) noexcept
        : m_collection(std::move(collection)), m_position(position)
    {
    }

    HRESULT Next(IPropertyImpl** item) noexcept override
    {
        // The failure becomes S_FALSE and the position stays, so calling again tries the same
        // place.
        if (FAILED(m_collection->Item(m_position, item)))
            return S_FALSE;
        ++m_position;
        return S_OK;
    }

    HRESULT Skip(long count) noexcept override
    {
        long total = 0;
        m_collection->Count(&total);
        // Keeps the position between 0 and the total: at 3 of 5, a count of 10 is cut to 2 and a
        // count of -10 to -3. Clamping the step and not the sum also avoids an overflow.
        m_position += std::clamp(count, -m_position, total - m_position);
        return m_position < total ? S_OK : S_FALSE;
    }

    HRESULT Reset() noexcept override
    {
        m_position = 0;
        return S_OK;
    }

    HRESULT Clone(tIIteratorImpl<IPropertyImpl>** copy) noexcept override
    {
        // The copy starts at the current position and moves on independently; the collection is
        // shared.
        return ReturnObject(copy,
                            [&] { return MakeObject<CPropertyCollectionIteratorImpl>(m_collection, m_position); });
    }

private:
    ComPtr<CPropertyCollectionImpl> m_collection;
    long m_position;
};

/// Null when the path leads nowhere.
ComPtr<IDataCacheInstance> FollowPath(IDataCacheInstance& instance, const String& path)
{
    // Without a path the instance itself is meant, as for a name that starts with its one dot.
    if (path.empty())
        return &instance;
    // Relations can be followed only from an instance that is also a configuration node.
    const auto node = Query<IConfigurationNode>(&instance);
    return node ? Query<IDataCacheInstance>(node->FindNode(path)) : nullptr;
}

} // namespace

CPropertyCollectionImpl::CPropertyCollectionImpl(std::vector<CInstPropNames> entries) noexcept
    : m_entries(std::move(entries))
{
}

HRESULT CPropertyCollectionImpl::Item(const long& index, IPropertyImpl** item) noexcept
{
    if (!item)
        return E_POINTER;
    *item = nullptr;
    // Must come before the conversion to the unsigned place below.
    if (index < 0)
        return E_INVALIDARG;

    std::size_t place = index;
    for (const CInstPropNames& entry : m_entries)
    {
        // With entries of 3 and 4 names, index 5 passes the first, becomes 2 and picks the third
        // name of the second. Failures are folded into E_FAIL, which keeps E_INVALIDARG for an
        // index out of range.
        if (place < entry.GetNames().size())
            return SUCCEEDED(CreateProperty(entry.GetInstance(), entry.GetNames()[place], item)) ? S_OK : E_FAIL;
        place -= entry.GetNames().size();
    }
    return E_INVALIDARG;
}

HRESULT CPropertyCollectionImpl::Item(const String& name, IPropertyImpl** item) noexcept
{
    if (!item)
        return E_POINTER;
    *item = nullptr;

    // The last dot separates path and attribute: "A.B.C" gives the path "A.B" and the attribute
    // "C", and the property is then named just "C".
    const auto dot = name.rfind(L'.');
    for (const CInstPropNames& entry : m_entries)
    {
        // The instance is asked directly and the list of names is not consulted, so an attribute
        // that is not listed can be found too. The guard is needed because following a path may
        // throw.
        const HRESULT result = GuardHResult([&] {
            if (dot == String::npos)
                return CreateProperty(entry.GetInstance(), name, item);
            const auto related = FollowPath(entry.GetInstance(), name.Mid(0, dot));
            return related ? CreateProperty(*related, name.Mid(dot + 1), item) : E_FAIL;
        });
        // The first entry that has the attribute wins. Data still pending or a lack of memory says
        // nothing about whether the name exists, so these end the search instead of passing on to
        // the next entry.
        if (SUCCEEDED(result) || result == E_PENDING || result == E_OUTOFMEMORY)
            return result;
    }
    return E_INVALIDARG;
}

HRESULT CPropertyCollectionImpl::Count(long* count) noexcept
{
    // Counts names without making properties, so Item may still fail for an index below the count.
    return ReturnValue(count, [&] {
        std::size_t total = 0;
        for (const CInstPropNames& entry : m_entries)
            total += entry.GetNames().size();
        return total;
    });
}

HRESULT CPropertyCollectionImpl::Exists(const String& name, long* exists) noexcept
{
    ComPtr<IPropertyImpl> item;
    // Makes the property and drops it again. Any failure counts as absent, including E_PENDING.
    return ReturnValue(exists, [&] { return SUCCEEDED(Item(name, item.put())); });
}

HRESULT CPropertyCollectionImpl::GetIterator(tIIteratorImpl<IPropertyImpl>** iterator) noexcept
{
    // The iterator takes a reference to this collection, so it can outlive the caller's own.
    return ReturnObject(iterator, [&] { return MakeObject<CPropertyCollectionIteratorImpl>(this, 0); });
}

HRESULT CPropertyCollectionImpl::CreateProperty(IDataCacheInstance& instance, const String& name,
                                                IPropertyImpl** item) noexcept
{
    return ReturnObject(item, [&] {
        const auto attribute = instance.FindAttribute(name);
        if (!attribute)
            ThrowHResult(E_FAIL);
        const hv::orv::DataType type = attribute->GetDataType();
        // A property shows a single value, so an attribute with several is refused, as is one of a
        // type that is not shown. An attribute without a value passes.
        if (attribute->GetValueCount() > 1 || !IsShownDataType(type))
            ThrowHResult(E_INVALIDARG);
        const auto values = Query<IValueAccess>(attribute);
        if (!values)
            ThrowHResult(E_UNEXPECTED);
        return MakeProperty(instance, values, name, type);
    });
}

ComPtr<IPropertyImpl> CPropertyCollectionImpl::MakeProperty(IDataCacheInstance&, ComPtr<IValueAccess> values,
                                                            const String& name, hv::orv::DataType type)
{
    return MakeObject<CORVPropertyImpl>(std::move(values), name, type);
}

ComPtr<IPropertyImpl> CGUIPropCollImpl::MakeProperty(IDataCacheInstance& instance, ComPtr<IValueAccess> values,
                                                     const String& name, hv::orv::DataType type)
{
    // The instance is the one that has the attribute; after a path it is the related one, so the
    // name is looked up in the right entity.
    const auto model = instance.GetStore()->GetModel();
    const auto entity = model->GetEntity(&instance);
    // Translated once, when the property is made; the object keeps the text.
    const String displayName = model->GetTranslator(LoadText(IDS_LANGUAGE))->GetAttributeName(entity.get(), name);
    return MakeObject<CGuiPropImpl>(std::move(values), name, displayName, type);
}
