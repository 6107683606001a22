#include "serverparameters/ServerLogin.h"

#include "Markup.h"

namespace
{

constexpr std::wstring_view kServer = L"server";
constexpr std::wstring_view kUser = L"user";
constexpr std::wstring_view kPassword = L"pwd";

String ReadText(std::wstring_view parameters, std::wstring_view name)
{
    return String(UnescapeMarkup(FindMarkup(parameters, name).value_or(MarkupElement()).content));
}

bool IsMarkedAsSaved(std::wstring_view attributes)
{
    const auto has = [&](std::wstring_view flag) { return attributes.find(flag) != std::wstring_view::npos; };
    return has(L" s=\"1\"") || has(L" s='1'") || has(L" s=1");
}

void PutText(std::wstring& parameters, std::wstring_view name, const String& text, std::wstring_view attributes = {})
{
    const std::wstring element = WriteMarkup(name, EscapeMarkup(text), attributes);
    if (const auto previous = FindMarkup(parameters, name))
        parameters.replace(previous->whole.data() - parameters.data(), previous->whole.size(), element);
    else
        parameters += element;
}

} // namespace

ServerLogin ServerLogin::Read(std::wstring_view parameters)
{
    const auto password = FindMarkup(parameters, kPassword);
    return {
        .server = ReadText(parameters, kServer),
        .user = ReadText(parameters, kUser),
        .password = ReadText(parameters, kPassword),
        .savePassword = password && IsMarkedAsSaved(password->attributes),
    };
}

String ServerLogin::WriteInto(std::wstring_view parameters) const
{
    std::wstring text(parameters);
    PutText(text, kServer, server);
    PutText(text, kUser, user);

    // An empty password element makes hosts ask for one. A data store that has done without keeps doing so.
    const bool needsNoPassword = FindMarkup(parameters, kServer) && !FindMarkup(parameters, kPassword);
    if (needsNoPassword && password.empty())
        return String(text);

    const std::wstring saved = savePassword ? L"s=\"1\"" : L"s=\"0\"";
    PutText(text, kPassword, password, password.empty() ? saved : saved + L" e=\"1\"");
    return String(text);
}
