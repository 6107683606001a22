#include <winkit/DispatchTable.h>

#include "Coercion.h"

#include <algorithm>

String MessageArgument::GetText(const DispatchCall& call) const
{
    if (m_text)
        return m_text;
    if (m_describe)
        return m_describe(call);
    return m_index < call.arguments.size() ? CoerceToText(call.arguments[m_index]) : String();
}

MessageArgument Argument(unsigned index) noexcept
{
    MessageArgument argument(static_cast<const wchar_t*>(nullptr));
    argument.m_index = index;
    return argument;
}

DispatchMember::DispatchMember(Kind kind, DISPID id, const wchar_t* name, const DispatchTarget& target)
    : m_kind(kind), m_id(id), m_name(name), m_target(target)
{
    const auto parameters = target.GetParameters();
    m_hasResult = kind != Kind::Setter && !parameters.empty() && (parameters.back().type & VT_BYREF);
}

DispatchMember::DispatchMember(const DispatchMember& other) = default;
DispatchMember::~DispatchMember() = default;

DispatchMember& DispatchMember::AddMessage(HRESULT result, UINT id, std::initializer_list<MessageArgument> arguments)
{
    m_messages.push_back({result, id, arguments});
    return *this;
}

DispatchMember& DispatchMember::WithoutHelpContext() noexcept
{
    m_hasHelpContext = false;
    return *this;
}

DispatchMember& DispatchMember::PassesFailures() noexcept
{
    m_passesFailures = true;
    return *this;
}

DispatchMember& DispatchMember::ReturnsStatus(std::optional<HRESULT> failure) noexcept
{
    m_returnsStatus = true;
    m_statusOfFailure = failure;
    return *this;
}

DispatchMember& DispatchMember::AsDefault() noexcept
{
    m_isDefault = true;
    return *this;
}

DispatchMember& DispatchMember::AsBoolean() noexcept
{
    m_valueType = VT_BOOL;
    return *this;
}

DispatchMember& DispatchMember::AsDate() noexcept
{
    m_valueType = VT_DATE;
    return *this;
}

DispatchMember& DispatchMember::WithoutResult() noexcept
{
    m_hasResult = false;
    return *this;
}

DispatchMember Getter(DISPID id, const wchar_t* name, const DispatchTarget& member)
{
    return {DispatchMember::Kind::Getter, id, name, member};
}

DispatchMember Setter(DISPID id, const wchar_t* name, const DispatchTarget& member)
{
    return {DispatchMember::Kind::Setter, id, name, member};
}

DispatchMember Method(DISPID id, const wchar_t* name, const DispatchTarget& member)
{
    return {DispatchMember::Kind::Method, id, name, member};
}

DispatchTable::DispatchTable(std::initializer_list<DispatchMember> members) : m_members(members) {}

DispatchTable::DispatchTable(std::initializer_list<DispatchMember> members, std::initializer_list<CommonFailure> common)
    : m_members(members), m_common(common)
{
}

DispatchTable::DispatchTable(const DispatchTable& base, std::initializer_list<DispatchMember> members)
    : m_base(&base), m_members(members)
{
}

DispatchTable::~DispatchTable() = default;

std::optional<DISPID> DispatchTable::FindId(const wchar_t* name) const noexcept
{
    for (const DispatchMember& member : m_members)
    {
        if (CompareStringOrdinal(member.m_name, -1, name, -1, TRUE) == CSTR_EQUAL)
            return member.m_id;
    }
    return m_base ? m_base->FindId(name) : std::nullopt;
}

const DispatchMember* DispatchTable::Find(DISPID id, bool writing) const noexcept
{
    for (const DispatchMember& member : m_members)
    {
        const bool isNamed = member.m_id == id || (id == DISPID_VALUE && member.m_isDefault);
        if (isNamed && writing == (member.m_kind == DispatchMember::Kind::Setter))
            return &member;
    }
    return m_base ? m_base->Find(id, writing) : nullptr;
}

const CommonFailure* DispatchTable::FindCommon(HRESULT result) const noexcept
{
    const auto found = std::ranges::find(m_common, result, &CommonFailure::result);
    if (found != m_common.end())
        return &*found;
    return m_base ? m_base->FindCommon(result) : nullptr;
}
