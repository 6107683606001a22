#pragma once

// An XML reader is a tree of states, one for each kind of element, handed to `ParseXmlText`. Most readers need no
// state classes of their own: see `CElementState`.

#include "base/com/ComPtr.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// The attributes of a start tag; valid during `ISAXState::Start` only.
class AttributeList
{
public:
    /// Null when the tag has no attribute of exactly that name.
    virtual const wchar_t* getValue(const wchar_t* name) const = 0;

protected:
    ~AttributeList() = default;
};

/// Reads one kind of element. One state serves every occurrence of its element, so it must leave nothing behind for
/// the next. Make one with `MakeObject`.
class ISAXState
{
public:
    ISAXState() = default;
    ISAXState(const ISAXState&) = delete;
    ISAXState& operator=(const ISAXState&) = delete;
    virtual ~ISAXState() = default;

    /// Both return the new count.
    virtual std::uint32_t AddRef() noexcept;
    virtual std::uint32_t Release() noexcept;

    virtual void Start(const AttributeList& /*attributes*/) {}
    /// A text may arrive in any number of pieces, which are not terminated.
    virtual void Characters(std::wstring_view /*piece*/) {}
    virtual void End() {}
    /// The state that reads a child element; null skips the element with everything in it.
    virtual ComPtr<ISAXState> Child(std::wstring_view name) = 0;

private:
    std::uint32_t m_references = 1;
};

/// A state whose children are known beforehand.
class ISAXStateImpl : public ISAXState
{
public:
    /// `name` is matched exactly and is not copied. Of two children with one name the first counts.
    void AddChild(std::wstring_view name, ComPtr<ISAXState> child);
    ComPtr<ISAXState> Child(std::wstring_view name) override;

private:
    struct NamedChild
    {
        std::wstring_view name;
        ComPtr<ISAXState> state;
    };

    std::vector<NamedChild> m_children;
};

/// The bottom state of a parse: its only child is the document's root element.
class ISAXStateRootImpl : public ISAXState
{
public:
    ISAXStateRootImpl(std::wstring_view rootName, ISAXState* rootState) : m_rootName(rootName), m_rootState(rootState)
    {
    }

    ComPtr<ISAXState> Child(std::wstring_view name) override;

private:
    std::wstring_view m_rootName;
    ComPtr<ISAXState> m_rootState;
};
