#include "ConfigurationFile.h"

#include "NodeKind.h"
#include "PasswordSeal.h"
#include "base/hv/orv/Exception.h"
#include "base/hv/qar/Exception.h"
#include "base/hv/qar/osdep/WholeFile.h"

#include <algorithm>
#include <ranges>
#include <string>

using namespace hv::orv;

namespace lyt
{

namespace
{

/// The last line; a file without it has been cut short.
constexpr std::wstring_view kEndLine = L"[end]";
constexpr std::wstring_view kBlanks = L" \t\r";

/// Within quotes, a backslash and the letter at the same place in `kEscapeLetters` stand for these.
constexpr std::wstring_view kEscaped{L"\\\"\n\r\t\0", 6};
constexpr std::wstring_view kEscapeLetters = L"\\\"nrt0";

std::wstring_view Trim(std::wstring_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::wstring FormatValue(std::wstring_view value)
{
    const bool hasControls = std::ranges::any_of(value, [](wchar_t unit) { return unit < L' '; });
    if (!hasControls && Trim(value) == value && !value.starts_with(L'"'))
        return std::wstring(value);

    std::wstring quoted = L"\"";
    for (const wchar_t unit : value)
    {
        if (const auto escape = kEscaped.find(unit); escape != kEscaped.npos)
            quoted += {L'\\', kEscapeLetters[escape]};
        else
            quoted += unit;
    }
    return quoted + L'"';
}

void WriteNode(std::wstring& text, const Node& node)
{
    const auto writeAttribute = [&](const String& name, const String& value) {
        text.append(name.view()).append(L" = ").append(FormatValue(value)).append(L"\n");
    };

    auto attributes = node.GetState().attributes;
    SealPasswords(attributes);
    text.append(L"[").append(node.GetKind().name).append(L"]\n");
    if (const auto key = attributes.extract(node.GetKind().key))
        writeAttribute(key.key(), key.mapped());
    for (const auto& [name, value] : attributes)
        writeAttribute(name, value);
    text += L'\n';

    for (const NodePtr& child : node.GetState().children)
        WriteNode(text, *child);
}

} // namespace

/// Builds a tree from the lines of a configuration file.
class ConfigurationReader
{
public:
    explicit ConfigurationReader(const String& path) : m_path(path) {}

    NodePtr Read(std::wstring_view text)
    {
        for (const auto range : std::views::split(text, L'\n'))
        {
            ++m_lineNumber;
            const std::wstring_view line = Trim({range.begin(), range.end()});
            if (line.empty() || line.starts_with(L'#'))
                continue;
            if (line.starts_with(L'['))
                UnsealPasswords(m_current->m_stored.attributes);

            if (line == kEndLine)
                return m_root;
            if (line.starts_with(L'[') && line.ends_with(L']'))
                BeginNode(String(line.substr(1, line.size() - 2)));
            else
                ReadAttribute(line);
        }
        Fail(L"the file is incomplete");
    }

private:
    void BeginNode(const String& kindName)
    {
        const auto kind = std::ranges::find(kNodeKinds, kindName, &NodeKind::name);
        if (kind == kNodeKinds.end())
            Fail(L"unknown section");

        NodePtr parent = m_current;
        while (parent && &parent->GetKind() != (*kind)->parent)
            parent = parent->GetParent();
        if (!parent)
            Fail(L"the section is out of place");
        m_current = parent->m_stored.children.emplace_back(std::make_shared<Node>(**kind, parent));
    }

    void ReadAttribute(std::wstring_view line)
    {
        const auto equals = line.find(L'=');
        const std::wstring_view name = Trim(line.substr(0, equals));
        if (equals == line.npos || !IsAttributeName(name) || m_current == m_root)
            Fail(L"a section or an attribute is expected");

        const std::wstring_view value = Trim(line.substr(equals + 1));
        m_current->m_stored.attributes[String(name)] = value.starts_with(L'"') ? Unquote(value) : String(value);
    }

    String Unquote(std::wstring_view quoted) const
    {
        String value;
        for (std::size_t i = 1; i < quoted.size(); ++i)
        {
            const bool isLast = i + 1 == quoted.size();
            if (quoted[i] == L'"' && isLast)
                return value;
            if (quoted[i] == L'"' || isLast)
                break;

            if (quoted[i] != L'\\')
                value += quoted[i];
            else if (const auto escape = kEscapeLetters.find(quoted[++i]); escape != kEscapeLetters.npos)
                value += kEscaped[escape];
            else
                break;
        }
        Fail(L"malformed quoted value");
    }

    [[noreturn]] void Fail(const wchar_t* reason) const
    {
        ThrowException(FormatString(L"%ls, line %d: %ls", m_path.c_str(), m_lineNumber, reason), eStatusFailed);
    }

    const String& m_path;
    const NodePtr m_root = std::make_shared<Node>(kRoot, nullptr);
    NodePtr m_current = m_root;
    int m_lineNumber = 0;
};

bool IsAttributeName(std::wstring_view name) noexcept
{
    return !name.empty() &&
           std::ranges::all_of(name, [](wchar_t unit) { return IsCharAlphaNumericW(unit) || unit == L'_'; });
}

NodePtr ReadConfiguration(const String& path)
{
    try
    {
        return ConfigurationReader(path).Read(hv::qar::osdep::ReadUtf8File(path));
    }
    catch (const hv::qar::exception::Exception&)
    {
        ThrowException(L"cannot read " + path, eStatusFailed);
    }
}

void WriteConfiguration(const String& path, const Node& root)
{
    std::wstring text;
    for (const NodePtr& manager : root.GetState().children)
        WriteNode(text, *manager);
    text.append(kEndLine).append(L"\n");

    try
    {
        hv::qar::osdep::ReplaceUtf8File(path, text);
    }
    catch (const hv::qar::exception::Exception&)
    {
        ThrowException(L"cannot write " + path, eStatusFailed);
    }
}

} // namespace lyt
