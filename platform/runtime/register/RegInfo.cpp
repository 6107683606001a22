#include "RegInfo.h"

#include "base/ScopeExit.h"
#include "base/Win32.h"
#include "base/hv/orv/StoreNames.h"
#include "base/hv/qar/osdep/FileNameParts.h"
#include "base/hv/qar/osdep/Path.h"

#include <runtime/EntryPoints.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <zlib.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace
{

using Element = xercesc::DOMElement;

/// Throws at the first error.
class Parser final : public xercesc::XercesDOMParser
{
public:
    /// The root element, which lives as long as the parser.
    const Element& Read(const xercesc::InputSource& source)
    {
        setErrorHandler(&m_throwingHandler);
        parse(source);
        const Element* root = getDocument() ? getDocument()->getDocumentElement() : nullptr;
        if (!root)
            throw Refusal{L"It holds no XML document."};
        return *root;
    }

private:
    /// A document type could make the parser read other files or expand entities without bound.
    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh*, const XMLCh*, bool, bool) override
    {
        throw Refusal{L"It has a document type declaration."};
    }

    xercesc::HandlerBase m_throwingHandler;
};

std::vector<const Element*> Children(const Element& parent, std::wstring_view name)
{
    std::vector<const Element*> children;
    for (const Element* child = parent.getFirstElementChild(); child; child = child->getNextElementSibling())
        if (child->getTagName() == name)
            children.push_back(child);
    return children;
}

/// Unlike `getTextContent` it leaves out nested elements, which may be nested deeper than the stack allows.
String OwnText(const Element& element, bool onlyCData)
{
    using Node = xercesc::DOMNode;
    String text;
    for (const Node* child = element.getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == Node::CDATA_SECTION_NODE || (child->getNodeType() == Node::TEXT_NODE && !onlyCData))
            text += child->getNodeValue();
    return text;
}

String ChildText(const Element& parent, std::wstring_view name)
{
    const auto children = Children(parent, name);
    return children.empty() ? String() : OwnText(*children.front(), /*onlyCData=*/false);
}

void CheckPlainName(const String& name)
{
    if (!hv::qar::osdep::IsPlainFileName(name) || !IsStorableName(name))
        throw Refusal{L"\"" + name + L"\" is not a valid name for an Importlet or its file."};
}

String PlainName(const Element& element)
{
    const String name = element.getAttribute(L"name");
    CheckPlainName(name);
    return name;
}

std::vector<std::uint8_t> ParseHex(const String& text)
{
    if (text.length() % 2 != 0 || text.find_first_not_of(L"0123456789abcdefABCDEF") != String::npos)
        throw Refusal{L"Its icon is damaged."};
    std::vector<std::uint8_t> bytes;
    for (String::size_type i = 0; i < text.length(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::wcstoul(text.Mid(i, 2).c_str(), nullptr, 16)));
    return bytes;
}

/// In the form of `kRuntimeVersion`, whose low bits hold the build number.
constexpr std::uint32_t PackVersion(unsigned major, unsigned minor, unsigned revision) noexcept
{
    constexpr int kBuildBits = 14;
    constexpr int kFieldBits = 4;
    return ((major << kFieldBits | minor) << kFieldBits | revision) << kBuildBits;
}

void CheckVersion(const String& text)
{
    unsigned major = 0, minor = 0, revision = 0;
    if (std::swscanf(text.c_str(), L"%2u.%2u.%2u", &major, &minor, &revision) < 2)
        throw Refusal{L"It does not say which version it needs."};
    if (PackVersion(major, minor, revision) > hv::orv::kRuntimeVersion)
        throw Refusal{L"It needs version " + text + L" of the runtime."};
}

std::vector<RegInfo::File> ReadFiles(const Element& storeType)
{
    std::vector<RegInfo::File> files;
    for (const Element* list : Children(storeType, L"files"))
    {
        for (const Element* file : Children(*list, L"file"))
        {
            const String text = OwnText(*file, /*onlyCData=*/true);
            const uLong checksum =
                crc32(0, reinterpret_cast<const Bytef*>(text.c_str()), text.length() * sizeof(wchar_t));
            if (ChildText(*file, L"checksum").compare(std::to_wstring(checksum)) != 0)
                throw Refusal{L"The checksum of \"" + String(file->getAttribute(L"name")) + L"\" is wrong."};

            // An Importlet that needs no script is exported with a nameless, empty one.
            if (!text.empty() || *file->getAttribute(L"name"))
                files.push_back({PlainName(*file), text});
        }
    }
    return files;
}

/// Adds what follows from the parameterization and the files.
void ReadEasyImportlet(RegInfo::StoreType& type)
{
    const String text = type.attributes[L"easypluginparam"];
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.c_str()), text.length() * sizeof(wchar_t),
                                      L"easypluginparam");
    source.setEncoding(xercesc::XMLUni::fgXMLChEncodingString);
    Parser parser;
    const Element& parameterization = parser.Read(source);

    // With a folder, any file or server could be named, and would later be opened, created or exported as the script.
    for (const Element* program : Children(parameterization, L"programfilename"))
    {
        if (const String name = OwnText(*program, /*onlyCData=*/false); !name.empty())
            CheckPlainName(name);
    }

    const auto isScrambled = [](const RegInfo::File& file) {
        return hv::qar::osdep::FileNameParts(file.name).extension == L".vby";
    };
    type.attributes[L"type"] = std::ranges::any_of(type.files, isScrambled) ? L"VBCrypt" : L"VBS";
    type.assumedAttributes = {{L"model", L"KDX_1_0"}, {L"version", parameterization.getAttribute(L"version")}};
}

RegInfo::StoreType ReadStoreType(const Element& element)
{
    RegInfo::StoreType type{.name = PlainName(element), .files = ReadFiles(element)};
    for (const wchar_t* text : {L"alias", L"description", L"filepath", L"easypluginparam"})
        type.attributes[text] = ChildText(element, text);
    for (const wchar_t* flag : {L"exportsupported", L"caching"})
        type.attributes[flag] = ChildText(element, flag) == L"YES" ? L"1" : L"0";

    if (ChildText(element, L"type") == L"easy")
        ReadEasyImportlet(type);
    else
    {
        type.attributes[L"type"] = L"C++";
        // The file has a blank one, which would make the Importlet pass for an easy one.
        type.attributes[L"easypluginparam"] = L"";
    }

    for (const Element* filter : Children(element, L"filefilters"))
        type.filters.push_back({filter->getAttribute(L"extension"), ChildText(*filter, L"description")});

    const auto icons = Children(element, L"icon");
    type.attributes[L"iconfile"] = icons.empty() ? L"" : icons.front()->getAttribute(L"name");
    if (!icons.empty())
        type.icon = ParseHex(ChildText(*icons.front(), L"iconfile"));
    return type;
}

RegInfo ReadDocument(const Element& root)
{
    if (root.getTagName() != std::wstring_view(L"orvreginfo"))
        throw Refusal{L"It is not a registration-information file."};
    CheckVersion(root.getAttribute(L"version"));

    RegInfo info;
    for (const Element* element : Children(root, L"storetype"))
        info.storeTypes.push_back(ReadStoreType(*element));
    for (const Element* element : Children(root, L"storedefinition"))
    {
        info.storeDefinitions.push_back(
            {element->getAttribute(L"name"), ChildText(*element, L"storetype"), ChildText(*element, L"parameter")});
        const String& name = info.storeDefinitions.back().name;
        if (name.empty())
            throw Refusal{L"One of its data stores has no name."};
        if (!IsValidDataStoreName(name))
            throw Refusal{L"\"" + name + L"\" is not a valid name for a data store."};
    }
    if (info.storeTypes.empty() && info.storeDefinitions.empty())
        throw Refusal{L"It holds nothing to register."};
    return info;
}

} // namespace

RegInfo ReadRegInfo(const String& path)
{
    xercesc::XMLPlatformUtils::Initialize();
    const ScopeExit terminate([] { xercesc::XMLPlatformUtils::Terminate(); });
    try
    {
        return ReadDocument(Parser().Read(xercesc::LocalFileInputSource(path.c_str())));
    }
    catch (const xercesc::SAXException& error)
    {
        throw Refusal{error.getMessage()};
    }
    catch (const xercesc::XMLException& error)
    {
        throw Refusal{error.getMessage()};
    }
    catch (const xercesc::DOMException& error)
    {
        // Such as for an unknown version of XML. No exception of Xerces may outlive its Terminate.
        throw Refusal{error.getMessage()};
    }
}
