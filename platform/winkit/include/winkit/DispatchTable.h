#pragma once

// Late binding. A class lists its members once; conversion of the arguments follows from each member's type:
//
//     const DispatchTable& CPropertyInt::GetDispatchTable() const
//     {
//         static const DispatchTable table{
//             Getter(1, L"Name", &CPropertyInt::get_Name).Raises(E_OUTOFMEMORY, IDS_OUT_OF_MEMORY),
//             Getter(2, L"Default", &CPropertyInt::get_Default).AsBoolean(),
//             Setter(3, L"Value", &CPropertyInt::put_Value).Raises(E_INVALIDARG, IDS_BAD_VALUE, Argument(0), L"Value"),
//         };
//         return table;
//     }
//
// A member is any function of the class or of its dual interface that returns an HRESULT; where late binding differs
// from the dual interface, list a private member that adapts the call. It may throw: the exception counts as the
// HRESULT that `GuardHResult` makes of it.

#include "base/hv/qar/StringBase.h"

#include <winkit/DispatchTarget.h>

#include <initializer_list>
#include <optional>
#include <vector>

/// A call that failed, as the function that words its message sees it.
struct DispatchCall
{
    CCmdTarget& object;
    /// In the member's order, converted to its parameter types; the new value of a property comes last.
    std::span<const VARIANT> arguments;

    template <class Class>
    Class& Object() const noexcept
    {
        return static_cast<Class&>(object);
    }
};

/// What fills one placeholder of a message: a fixed text, an `Argument`, or what a function makes of the call.
class MessageArgument
{
public:
    using Describe = String (*)(const DispatchCall& call);

    MessageArgument(const wchar_t* text) noexcept : m_text(text) {}

    template <std::convertible_to<Describe> Function>
    MessageArgument(Function describe) noexcept : m_describe(describe)
    {
    }

    String GetText(const DispatchCall& call) const;

private:
    friend MessageArgument Argument(unsigned index) noexcept;

    const wchar_t* m_text = nullptr;
    Describe m_describe = nullptr;
    unsigned m_index = 0;
};

/// The call's argument at `index` (from 0) as text; empty when it has no text form.
MessageArgument Argument(unsigned index) noexcept;

/// A failure that every member of a table, and of the tables built on it, raises unless its own row names it. The
/// message may have one "%s", which the member's name fills.
struct CommonFailure
{
    HRESULT result;
    UINT message;
};

/// One row of a dispatch table. A failure that neither the row nor its table mentions still reaches the caller, as a
/// dispatch exception that carries the failure and the system's words for it; only a member that returns its status
/// hands failures back as its result.
class DispatchMember
{
public:
    enum class Kind
    {
        Getter,
        Setter,
        Method,
    };

    DispatchMember(Kind kind, DISPID id, const wchar_t* name, const DispatchTarget& target);
    DispatchMember(const DispatchMember& other);
    ~DispatchMember();

    /// The member's `result` becomes a dispatch exception whose code is `message` and whose description is that entry
    /// of the string table, each "%s" or "%d" filled by the next of `arguments`. The help context is `message` when
    /// there are no arguments, else 0.
    template <class... Arguments>
    DispatchMember& Raises(HRESULT result, UINT message, Arguments... arguments)
    {
        static_assert(sizeof...(Arguments) <= 3, "A message has at most three placeholders");
        return AddMessage(result, message, {MessageArgument(arguments)...});
    }

    /// The member's exceptions never carry a help context.
    DispatchMember& WithoutHelpContext() noexcept;

    /// A failure without a message becomes the result of `Invoke`.
    DispatchMember& PassesFailures() noexcept;

    /// The late-bound result is the member's HRESULT, as a `VT_ERROR`. With `failure`, every failure reads as that one.
    DispatchMember& ReturnsStatus(std::optional<HRESULT> failure = std::nullopt) noexcept;

    /// The member also answers `DISPID_VALUE`.
    DispatchMember& AsDefault() noexcept;

    /// The result or new value, a `long` or a `VARIANT_BOOL` in the member, is a Boolean to late-bound callers.
    DispatchMember& AsBoolean() noexcept;

    /// The result or new value, a `double` in the member, is a date.
    DispatchMember& AsDate() noexcept;

    /// The method's last pointer is an argument by reference, not its result.
    DispatchMember& WithoutResult() noexcept;

private:
    friend class DispatchTable;
    friend class Invocation;

    struct Message
    {
        HRESULT result;
        UINT id;
        std::vector<MessageArgument> arguments;
    };

    DispatchMember& AddMessage(HRESULT result, UINT id, std::initializer_list<MessageArgument> arguments);

    Kind m_kind;
    DISPID m_id;
    const wchar_t* m_name;
    DispatchTarget m_target;
    std::vector<Message> m_messages;
    /// The late-bound type of the result or new value, where it is not the deduced one.
    std::optional<VARTYPE> m_valueType;
    std::optional<HRESULT> m_statusOfFailure;
    bool m_hasResult;
    bool m_isDefault = false;
    bool m_passesFailures = false;
    bool m_returnsStatus = false;
    bool m_hasHelpContext = true;
};

/// Reads a property. The last parameter receives the value; any before it are indices.
DispatchMember Getter(DISPID id, const wchar_t* name, const DispatchTarget& member);

/// Writes a property, by value or by reference. The last parameter is the new value; any before it are indices.
DispatchMember Setter(DISPID id, const wchar_t* name, const DispatchTarget& member);

/// A last parameter that points to a value receives the result. `VARIANT` arguments may be omitted, and then arrive
/// as `VT_ERROR` with `DISP_E_PARAMNOTFOUND`; given ones are never references. An object that lacks the interface
/// which a parameter wants counts as the member answering `DISP_E_TYPEMISMATCH`.
DispatchMember Method(DISPID id, const wchar_t* name, const DispatchTarget& member);

/// The late-bound members of a class. Its own rows hide those of the base table that have the same identifier and kind.
class DispatchTable
{
public:
    DispatchTable(std::initializer_list<DispatchMember> members = {});
    DispatchTable(std::initializer_list<DispatchMember> members, std::initializer_list<CommonFailure> common);
    DispatchTable(const DispatchTable& base, std::initializer_list<DispatchMember> members);
    DispatchTable(const DispatchTable&) = delete;
    ~DispatchTable();

    /// Ignores case.
    std::optional<DISPID> FindId(const wchar_t* name) const noexcept;

    /// The row that writes (or else reads or calls) the member `id`, or null.
    const DispatchMember* Find(DISPID id, bool writing) const noexcept;

    /// This table's or its bases' common failure for `result`, or null.
    const CommonFailure* FindCommon(HRESULT result) const noexcept;

private:
    const DispatchTable* m_base = nullptr;
    std::vector<DispatchMember> m_members;
    std::vector<CommonFailure> m_common;
};
