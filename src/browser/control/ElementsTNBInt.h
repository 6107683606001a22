#pragma once

#include "browser/control/ElementTNBInt.h"

#include <memory>
#include <optional>

/// The instance nodes of one of the view's lists, as they are at each call. Indexes count from 0.
class CElementsTNBInt
{
public:
    explicit CElementsTNBInt(std::shared_ptr<CViewConnect> view) noexcept : m_view(std::move(view)) {}
    virtual ~CElementsTNBInt() = default;

    long Count() const noexcept { return CountNodes(*m_view); }
    std::optional<CElementTNBInt> Item(long index) const;
    /// E_FAIL when there is no such element, else the view's code.
    HRESULT Remove(long index) const;

private:
    virtual int CountNodes(const CViewConnect& view) const noexcept = 0;
    virtual CBrowseNode* FindNode(const CViewConnect& view, int index) const noexcept = 0;
    virtual int RemoveNode(CViewConnect& view, CBrowseNode* node) const = 0;

    std::shared_ptr<CViewConnect> m_view;
};

class CSelectedElementsTNBInt final : public CElementsTNBInt
{
public:
    using CElementsTNBInt::CElementsTNBInt;

private:
    int CountNodes(const CViewConnect& view) const noexcept override;
    CBrowseNode* FindNode(const CViewConnect& view, int index) const noexcept override;
    int RemoveNode(CViewConnect& view, CBrowseNode* node) const override;
};

class CMarkedElementsTNBInt final : public CElementsTNBInt
{
public:
    using CElementsTNBInt::CElementsTNBInt;

private:
    int CountNodes(const CViewConnect& view) const noexcept override;
    CBrowseNode* FindNode(const CViewConnect& view, int index) const noexcept override;
    int RemoveNode(CViewConnect& view, CBrowseNode* node) const override;
};
