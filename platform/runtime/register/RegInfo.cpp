#include "RegInfo.h"

#include "base/ScopeExit.h"
#include "base/Win32.h"
#include "base/hv/orv/StoreNames.h"
#include "base/hv/qar/osdep/FileNameParts.h"
#include "base/hv/qar/osdep/Path.h"

#include <runtime/EntryPoints.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLErrorCodes.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <zlib.h>

#include <algorithm>
#include <cwchar>
#include <deque>
#include <string>

namespace
{

/// What the reader keeps of an element. Attributes are looked up a few times for each element, so a list will do.
struct Element
{
    String name;
    std::vector<std::pair<String, String>> attributes;
    std::vector<const Element*> children;
    /// Its own text and sections, in their order, and its sections alone.
    String text;
    String cdata;

    /// Empty when it has no such attribute.
    String Attribute(std::wstring_view attribute) const
    {
        const auto found =
            std::ranges::find(attributes, attribute, [](const auto& pair) -> std::wstring_view { return pair.first; });
        return found == attributes.end() ? String() : found->second;
    }
};

/// Reads a document as a stream of events into `Element`s, which cost no more than the text: the scanner checks the
/// names of a start tag in a table and has no reader of document types at all. Throws at the first error.
class Parser final : public xercesc::SAXParser
{
public:
    Parser()
    {
        useScanner(xercesc::XMLUni::fgWFXMLScanner);
        setDoNamespaces(false);
        setErrorHandler(&m_throwingHandler);
        // Without a handler of its events the parser asks the scanner for none. This one never sees them: the
        // overrides below take them first.
        setDocumentHandler(&m_throwingHandler);
        // So that a document type is an error, which this scanner would otherwise skip.
        const_cast<xercesc::XMLScanner&>(getScanner()).setDisallowDTD(true);
    }

    /// The root element, which lives as long as the parser.
    const Element& Read(const xercesc::InputSource& source)
    {
        parse(source);
        if (!m_root)
            throw Refusal{L"It holds no XML document."};
        return *m_root;
    }

private:
    void XMLDecl(const XMLCh* version, const XMLCh*, const XMLCh*, const XMLCh*) override
    {
        // The scanner reads "1.5" as 1.0; a document of such a version is refused as before.
        using xercesc::XMLString;
        using xercesc::XMLUni;
        if (*version && !XMLString::equals(version, XMLUni::fgVersion1_0) &&
            !XMLString::equals(version, XMLUni::fgVersion1_1))
            throw xercesc::DOMException(xercesc::DOMException::NOT_SUPPORTED_ERR);
    }

    void startElement(const xercesc::XMLElementDecl& declaration, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t count, bool isEmpty,
                      bool) override
    {
        Element& element = m_elements.emplace_back();
        element.name = declaration.getFullName();
        element.attributes.reserve(count);
        for (XMLSize_t index = 0; index < count; ++index)
            element.attributes.emplace_back(attributes.elementAt(index)->getName(),
                                            attributes.elementAt(index)->getValue());

        if (m_open.empty())
            m_root = &element;
        else
            m_open.back()->children.push_back(&element);
        m_open.push_back(&element);
        if (isEmpty)
            m_open.pop_back();
    }

    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override { m_open.pop_back(); }

    void docCharacters(const XMLCh* text, XMLSize_t length, bool isCData) override
    {
        if (m_open.empty())
            return;
        m_open.back()->text.append(text, length);
        if (isCData)
            m_open.back()->cdata.append(text, length);
    }

    void ignorableWhitespace(const XMLCh* text, XMLSize_t length, bool isCData) override
    {
        // Text like any other, which only a document type could tell apart.
        docCharacters(text, length, isCData);
    }

    void error(unsigned code, const XMLCh* domain, ErrTypes type, const XMLCh* text, const XMLCh* systemId,
               const XMLCh* publicId, XMLFileLoc line, XMLFileLoc column) override
    {
        // A document type could make a reader fetch other files or expand entities without bound. Text out of place
        // in the prolog is the same error, but it is never followed by a space, which "<!DOCTYPE" is.
        auto& reader = const_cast<xercesc::ReaderMgr&>(*getScanner().getReaderMgr());
        if (code == xercesc::XMLErrs::InvalidDocumentStructure && !m_root &&
            xercesc::XMLChar1_0::isWhitespace(reader.peekNextChar()))
            throw Refusal{L"It has a document type declaration."};
        SAXParser::error(code, domain, type, text, systemId, publicId, line, column);
    }

    xercesc::HandlerBase m_throwingHandler;
    /// Not moved, so that elements can point to their children; nor destroyed from element to element, which might
    /// be nested deeper than the stack allows.
    std::deque<Element> m_elements;
    std::vector<Element*> m_open;
    const Element* m_root = nullptr;
};

std::vector<const Element*> Children(const Element& parent, std::wstring_view name)
{
    std::vector<const Element*> children;
    for (const Element* child : parent.children)
        if (child->name == name)
            children.push_back(child);
    return children;
}

String OwnText(const Element& element, bool onlyCData)
{
    return onlyCData ? element.cdata : element.text;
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
    const String name = element.Attribute(L"name");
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
                throw Refusal{L"The checksum of \"" + file->Attribute(L"name") + L"\" is wrong."};

            // An Importlet that needs no script is exported with a nameless, empty one.
            if (!text.empty() || !file->Attribute(L"name").empty())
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
    type.assumedAttributes = {{L"model", L"KDX_1_0"}, {L"version", parameterization.Attribute(L"version")}};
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
        type.filters.push_back({filter->Attribute(L"extension"), ChildText(*filter, L"description")});

    const auto icons = Children(element, L"icon");
    type.attributes[L"iconfile"] = icons.empty() ? L"" : icons.front()->Attribute(L"name");
    if (!icons.empty())
        type.icon = ParseHex(ChildText(*icons.front(), L"iconfile"));
    return type;
}

RegInfo ReadDocument(const Element& root)
{
    if (root.name != L"orvreginfo")
        throw Refusal{L"It is not a registration-information file."};
    CheckVersion(root.Attribute(L"version"));

    RegInfo info;
    for (const Element* element : Children(root, L"storetype"))
        info.storeTypes.push_back(ReadStoreType(*element));
    for (const Element* element : Children(root, L"storedefinition"))
    {
        info.storeDefinitions.push_back(
            {element->Attribute(L"name"), ChildText(*element, L"storetype"), ChildText(*element, L"parameter")});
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
