#pragma once

// The items of a transport collection.

#include "base/Guard.h"
#include "base/com/RefCounted.h"
#include "module/transfer/TransportData.h"

#include <runtime/NamedList.h>

#include <vector>

namespace hv::transportData
{

/// An item's name, and the items among which it is unique. A host may keep an item after it has left its collection;
/// it then has no siblings, and renaming it touches nothing else.
class ItemName
{
public:
    using Siblings = orv::com::NamedList<ComPtr<ITransportDataImpl>>;

    const String& GetName() const noexcept { return m_name; }
    void SetSiblings(Siblings* siblings) noexcept { m_siblings = siblings; }

protected:
    explicit ItemName(const String& name) : m_name(name) {}
    ~ItemName() = default;

    /// E_INVALIDARG when a sibling has the name. A name that differs only in case changes nothing.
    HRESULT Rename(const String& name);

    /// `standardFormat` under `standardName`, else the format that is registered under the item's name.
    CLIPFORMAT GetFormat(const wchar_t* standardName, CLIPFORMAT standardFormat) const noexcept;

private:
    String m_name;
    Siblings* m_siblings = nullptr;
};

template <class Interface, enumTransportDataType kind>
class CTransportDataCore : public RefCounted<Interface>, public ItemName
{
public:
    explicit CTransportDataCore(const String& identifier) : ItemName(identifier) {}

    HRESULT put_FormatIdentifier(const String& name) noexcept override
    {
        return GuardHResult([&] { return Rename(name); });
    }

    HRESULT get_FormatIdentifier(String& name) noexcept final
    {
        return GuardHResult([&] { name = GetName(); });
    }

    bool IsDataType(long type) noexcept final { return type == kind; }
};

class CTransportTextFormatCore final : public CTransportDataCore<ITransportTextFormatImpl, eText>
{
public:
    using CTransportDataCore::CTransportDataCore;

    HRESULT Render(IDataObject* dataObject) noexcept override;
    void SetText(const String& text) override { m_text = text; }
    const String& GetText() const noexcept override { return m_text; }

private:
    String m_text;
};

class CTransportFileFormatCore final : public CTransportDataCore<ITransportFileFormatImpl, eTransportDataFile>
{
public:
    using CTransportDataCore::CTransportDataCore;

    HRESULT Render(IDataObject* dataObject) noexcept override;
    void AddFile(const String& path) override { m_paths.push_back(path); }

private:
    std::vector<String> m_paths;
};

class CTransportQueryConditionsCore final : public CTransportDataCore<ITransportQueryConditionsImpl, eQueryConditions>
{
public:
    CTransportQueryConditionsCore();

    HRESULT put_FormatIdentifier(const String&) noexcept override { return E_FAIL; }
    HRESULT Render(IDataObject* dataObject) noexcept override;
    ComPtr<orv::IQueryConditionList> GetConditions() const noexcept override { return m_conditions; }
    void SetConditions(orv::IQueryConditionList* conditions) noexcept override { m_conditions = conditions; }

private:
    ComPtr<orv::IQueryConditionList> m_conditions;
};

} // namespace hv::transportData

/// Renders the persistent key of its instance list. Its name is fixed.
class CTransportDefaultFormatCore final
    : public hv::transportData::CTransportDataCore<ITransportDataDefaultImpl, eDefault>
{
public:
    CTransportDefaultFormatCore();

    HRESULT put_FormatIdentifier(const String&) noexcept override { return S_OK; }
    HRESULT Render(IDataObject* dataObject) noexcept override;
    ComPtr<IInstanceList> InstList() noexcept override { return m_instances; }

private:
    ComPtr<IInstanceList> m_instances;
};
