#include "stores/export/ExportedScript.h"

#include "base/hv/orv/InstallPaths.h"
#include "base/hv/qar/Exception.h"
#include "base/hv/qar/osdep/CodePage.h"
#include "base/hv/qar/osdep/FileNameParts.h"
#include "base/hv/qar/osdep/RegKey.h"
#include "base/hv/qar/osdep/WholeFile.h"
#include "framework/xml/HexText.h"
#include "stores/easyplugin/ScriptFolder.h"

#include <optional>

using namespace hv::qar::osdep;

namespace
{

using Bytes = std::vector<std::uint8_t>;

constexpr wchar_t kScrambledExtension[] = L".vby";

struct ScrambleKey
{
    static constexpr String::size_type kTextLength = 13;
    static constexpr std::uint32_t kLowestNumber = 10000;

    String text = L"ORVSCRIPT1.0:";
    std::uint16_t number = 27449;
};

/// The settings beside the install paths. One that is missing or out of range keeps its default.
ScrambleKey ReadScrambleKey()
{
    try
    {
        const RegKey settings(RegKey::eLocalMachine, hv::orv::kInstallKey, true, false, L"");
        const String text = settings.ReadString(L"scrambleKeyText", {});
        const std::uint32_t number = settings.ReadDword(L"scrambleKeyNumber", 0);

        ScrambleKey key;
        if (text.length() == ScrambleKey::kTextLength)
            key.text = text;
        if (number >= ScrambleKey::kLowestNumber && number <= UINT16_MAX)
            key.number = static_cast<std::uint16_t>(number);
        return key;
    }
    catch (const hv::qar::exception::Exception&)
    {
        return {};
    }
}

std::optional<Bytes> ReadScriptFile(const String& importletName, const String& programFileName)
{
    String path = programFileName;
    if (FileNameParts(programFileName).folder.empty())
    {
        const ScriptFolder folder = GetImportletScriptFolder(importletName, false);
        if (!folder.exists)
            return std::nullopt;
        path = folder.path + L"\\" + programFileName;
    }

    try
    {
        return ReadWholeFile(path);
    }
    catch (const hv::qar::exception::Exception&)
    {
        return std::nullopt;
    }
}

/// UTF-16 behind its byte-order mark, or else the ANSI code page.
std::wstring DecodeScript(const Bytes& bytes)
{
    if (bytes.size() < sizeof(wchar_t))
        return {};

    std::wstring text;
    if (bytes[0] == 0xFF && bytes[1] == 0xFE)
        text.assign(reinterpret_cast<const wchar_t*>(bytes.data()) + 1, bytes.size() / sizeof(wchar_t) - 1);
    else
        text = AnsiToWide({reinterpret_cast<const char*>(bytes.data()), bytes.size()});

    std::erase(text, L'\r');
    if (text.ends_with(L'\0'))
        text.pop_back();
    return text;
}

} // namespace

String GetExportedScriptName(const String& programFileName, bool encrypted)
{
    const FileNameParts parts(programFileName);
    return encrypted && parts.extension != kScrambledExtension ? parts.stem + kScrambledExtension : parts.GetFile();
}

std::wstring ReadExportedScript(const String& importletName, const String& programFileName, bool encrypted)
{
    const std::optional<Bytes> bytes = ReadScriptFile(importletName, programFileName);
    if (!bytes)
        return {};

    const std::wstring text = DecodeScript(*bytes);
    if (!encrypted || FileNameParts(programFileName).extension == kScrambledExtension)
        return text;

    const ScrambleKey key = ReadScrambleKey();
    return ScrambleToHexText({key.text, key.number}, text);
}
